/*
 * Plays a stage on top of a snapshot that keeps the drawn paths and the time spent. The snapshot
 * is loaded before the board starts, gains time with each tick, and supplies the play time when
 * the clear is reported, always with 0 medals.
 */
#include "stageflow/modes/LineStageMode.h"

#include "board/Board.h"
#include "engine/core/Random.h"
#include "stageflow/bars/PlayBars.h"

void LineStageMode::ShowBars() {
    bars.topUI_Line->SetActive(true);
    bars.topUI_Line->ShowItemButtons(true);
}

void LineStageMode::SetUpBoard(const FrameData& picture) {
    board.lineModeSnapShot.LoadSnapShot(stage, &picture);
    // A stage with a lesson begins anew instead of resuming.
    if (HasLesson()) board.lineModeSnapShot.StartAfresh();
    board.StartGame(picture);
    // Comes before Save, so that the reopened path is part of what is stored.
    ReopenIfComplete();
    board.lineModeSnapShot.Save();

    bars.topUI_Line->SetUseAbleInItemCount();
    bars.topUI_Line->SetStageNo();
    bars.topUI_Line->SetStageName();
    CountRemainingLines();
    bars.topUI_Common->SetUnConnectNode(static_cast<int>(board.model.remainNodes.size()));

    board.DrawPoints();
    board.lineMode.LoadSnapShot();
    BeginLesson();
}

// A clear that never reached the server leaves one path to draw again.
void LineStageMode::ReopenIfComplete() {
    LineModeSnapShot& saved = board.lineModeSnapShot;
    const int lineCount = static_cast<int>(saved.lineInfos.size());
    // An id of 0 or less marks a path still to be drawn: ids 3, 0, 5 leave the stage as it is,
    // while 3, 4, 5 count as complete. The empty list is tested apart, because any_of finds
    // nothing in it and it would pass as complete.
    if (lineCount == 0 || std::ranges::any_of(saved.lineInfos, [](const auto& path) { return path.id <= 0; })) return;
    // Takes back the path drawn last, or a random one when no last path is known.
    saved.RemoveDrawInfo(saved.lastIdx >= 0 ? saved.lastIdx : Random::Range(0, lineCount));
}

void LineStageMode::Tick(float seconds) {
    board.lineModeSnapShot.AddTime(seconds);
}

void LineStageMode::ClearRoutine() {
    StageOutcome outcome = ScoreClear();
    outcome.playTime = board.lineModeSnapShot.playTime;
    ReportClear(outcome, 0);
}

void LineStageMode::OnAbandoned(bool retry) {
    if (retry) {
        board.lineModeSnapShot.SaveReset();
    } else {
        board.lineModeSnapShot.ClearDrawLine();
    }
}
