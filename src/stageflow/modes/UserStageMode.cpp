/*
 * Plays the stage in UserInfo::GalleryItem_, which must be set before SetUpBoard reads it. Play is
 * switched on once the board is built, ticks drive the panel's clock, and a clear passes the
 * scored outcome to a UserClearFlow.
 */
#include "stageflow/modes/UserStageMode.h"

#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/clear/UserClearFlow.h"
#include "state/UserInfo.h"

PlayMode::Reserves UserStageMode::SetUpBars() {
    ++UserInfo::CustomPlayGameCnt;
    ShowTimedBars();
    return {.top = kTopReserve};
}

void UserStageMode::SetUpBoard(const FrameData& picture) {
    bars.bottomUI_Basic->SetStageName(UserInfo::GalleryItem_->userName, UserInfo::GalleryItem_->name);
    SetUpTimedBoard(picture);
    panel.SetPlaying(true);
}

void UserStageMode::Tick(float seconds) {
    panel.clock.Pass(seconds);
}

void UserStageMode::ClearRoutine() {
    auto* flow = node->Add<UserClearFlow>(panel, ScoreClear(), UserInfo::GalleryItem_);
    clearFlow = flow;
    flow->Report();
}
