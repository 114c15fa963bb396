/*
 * Plays a large stage whose progress lives in the board's snapshot. SetUpBoard loads that snapshot
 * before the board starts, then either fills it with one entry per line or completes the lines it
 * marks as clear. Tick adds to its play time, the one figure that is handed on when the stage is
 * cleared.
 */
#include "stageflow/modes/SpecialStageMode.h"

#include "board/Board.h"
#include "engine/core/Random.h"
#include "stageflow/bars/PlayBars.h"

namespace {

SnapShotLineNode FreshEntry(const LineNode& line) {
    SnapShotLineNode entry;
    const SpecialBlock* block = line.specialBlock1;
    if (!block) return entry;
    entry.lineInnerIdx = static_cast<uint8_t>(std::ranges::find(line.lineData, block->Coor) - line.lineData.begin());
    if (block->type == SpecialBlock::Type::HartCoin) entry.blocType = SnapShotLineNode::kHartCoin;
    if (block->type == SpecialBlock::Type::Rock) entry.blocType = SnapShotLineNode::kRock;
    return entry;
}

}  // namespace

void SpecialStageMode::ShowBars() {
    bars.topUI_Big->SetActive(true);
    bars.topUI_Big->ShowItemButtons(true);
    bars.comboCountChecker = bars.topUI_Big;
}

void SpecialStageMode::SetUpBoard(const FrameData& picture) {
    board.gameSnapShot.LoadSnapShot(stage, &picture);
    board.StartGame(picture);
    if (board.gameSnapShot.lineState.empty()) {
        SaveFreshState();
    } else {
        Resume();
    }
    // Counted after Resume, so that the saved lines are already completed when the rest is
    // counted.
    CountRemainingLines();
    bars.topUI_Big->SetUseAbleInItemCount();
    bars.topUI_Big->SetStageNo();
    bars.topUI_Big->SetStageName();
    board.DrawPoints();
}

// Needs a non-empty lineState: all_of also holds for an empty list, and at() would then throw.
void SpecialStageMode::Resume() {
    std::vector<SnapShotLineNode>& saved = board.gameSnapShot.lineState;
    const int lineCount = static_cast<int>(saved.size());
    // A clear that never reached the server leaves one line to draw again.
    if (std::ranges::all_of(saved, &SnapShotLineNode::isClear)) {
        // The flag has to go before the loop below, which would otherwise complete this line too
        // and leave nothing to draw.
        const int last = board.gameSnapShot.lastIdx;
        saved.at(last >= 0 ? last : Random::Range(0, lineCount)).isClear = false;
    }
    for (int i = 0; i < lineCount; ++i) {
        if (saved[i].isClear) board.completion.LineComplete(*board.model.lineNodes.at(i));
    }
}

// Entry i belongs to lineNodes[i]; Resume relies on this to find the line again.
void SpecialStageMode::SaveFreshState() {
    for (const LineNode* line : board.model.lineNodes) board.gameSnapShot.lineState.push_back(FreshEntry(*line));
    board.gameSnapShot.Save();
}

void SpecialStageMode::Tick(float seconds) {
    board.gameSnapShot.AddTime(seconds);
}

void SpecialStageMode::ClearRoutine() {
    ReportClear({.playTime = board.gameSnapShot.playTime}, 0);
}
