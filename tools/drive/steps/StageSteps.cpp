// Short cuts from the lobby to a built-in stage, by its global number, whether or not the map would let the player in;
// and the step that follows a stage's lesson.
#include "board/Board.h"
#include "data/DataMgr.h"
#include "lobby/Panel_Lobby.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/StagePick.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/StageEntry.h"
#include "state/UserInfo.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"
#include "ui/UIMgr.h"

namespace drive {
namespace {

LocalData::StageModeValue ModeOf(int stage) {
    using enum LocalData::StageModeValue;
    if (stage >= Define::lineStageStartIdx) return WoolMode;
    return stage >= Define::itemStageStartIdx ? ItemMode : SpeedMode;
}

void OpenReadyPopup(Session& session, Arguments& arguments) {
    const auto stage = static_cast<int>(arguments.Integer());
    session.See("Panel_Lobby");
    if (UserInfo::StageModeValue() != ModeOf(stage)) {
        UserInfo::SetStageModeValue(ModeOf(stage));
        UserInfo::ReplaceMedal();
        QFStateBar::SetStaggMode(ModeOf(stage));
    }
    const int gap = UserInfo::IsClearStage(stage) ? 1 : 0;
    if (StageLibrary::IsBigStage(stage)) return StagePick::OnSpButtonUP(0, stage - Define::bigStageStartIdx, gap);
    const ChapterStage place = DataMgr::GetChapterStageValue(stage);
    StagePick::OnButtonUP(place.chapter, place.stage, gap);
}

// Without a start request, a play point or the loading screen.
void Play(Session& session, Arguments& arguments) {
    OpenReadyPopup(session, arguments);
    StageEntry::MarkUnlimitedItems();
    UIMgr::Instance->ClosePopupAll();
    UIMgr::Instance->lobby->GameStart(OneMessage::Stage);
    session.Step();
}

// Does what a lesson's hand shows: a tap where it stands, or a drag along the line that the lesson has lit.
void FollowHand(Session& session, Arguments&) {
    session.WaitUntil("a lesson's hand", [] { return FindVisible("pf_Hand") || FindVisible("pf_HandAni"); });
    if (const Node* hand = FindVisible("pf_HandAni")) return session.TapAt(hand->WorldPosition());
    const LineNode* line = UIMgr::Instance->game->board->dragInfo.nowNode;
    if (!line) throw Failure("the lesson has lit no line");
    Step::Run(session, fmt::format("draw-line {}", line->lineIndex));
}

// Watches the hand of a guided line for one round, from where it sets off after its rest until it rests again, and
// draws the cells that it ran over, in that order.
void TraceHand(Session& session, Arguments&) {
    constexpr int kRestFrames = 30;  // the hand stays longer at the end of a round, and shorter on a cell
    constexpr int kMostFrames = 60 * 30;
    session.WaitUntil("a lesson's hand", [] { return FindVisible("pf_Hand") != nullptr; });
    const Board& board = *UIMgr::Instance->game->board;
    const auto cellUnderHand = [&board] {
        const Node* hand = FindVisible("pf_Hand");
        if (!hand) throw Failure("the hand went before it came round");
        return board.model.CellAt(board.camera->CanvasToWorld(hand->WorldPosition()));
    };
    Cells cells{cellUnderHand()};
    int still = 0;
    bool rested = false;
    for (int frame = 0; !(rested && still >= kRestFrames && cells.size() > 1); ++frame) {
        if (frame > kMostFrames) throw Failure("the hand stands still");
        session.Step();
        const Coordinate now = cellUnderHand();
        if (now == cells.back()) {
            ++still;
            continue;
        }
        if (!rested) {
            rested = still >= kRestFrames;
            cells = {now};
        } else {
            cells.push_back(now);
        }
        still = 0;
    }
    std::string path;
    for (const Coordinate cell : cells) path += fmt::format(" {},{}", cell.x, cell.y);
    Step::Run(session, "draw" + path);
}

const Step followHand("follow-hand", FollowHand);
const Step traceHand("trace-hand", TraceHand);
const Step ready("ready", OpenReadyPopup);
const Step play("play", Play);

}  // namespace
}  // namespace drive
