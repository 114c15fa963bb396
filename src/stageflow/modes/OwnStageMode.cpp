/*
 * Plays a stage without item buttons or a report. A clear adds a plain ClearFlow, which shows the
 * picture and then closes the panel.
 */
#include "stageflow/modes/OwnStageMode.h"

#include "data/DataMgr.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/clear/ClearFlow.h"
#include "state/UserInfo.h"

namespace {

std::string StageName() {
    return UserInfo::IsPrevPlay() ? UserInfo::tempPlayStageName : UserInfo::GalleryItem_->name;
}

}  // namespace

PlayMode::Reserves OwnStageMode::SetUpBars() {
    ++UserInfo::CustomPlayGameCnt;
    bars.topUI_Big->SetActive(true);
    bars.topUI_Big->ShowItemButtons(false);
    bars.topUI_Big->SetDescript(DataMgr::GetString(UserInfo::IsPrevPlay() ? "_temp_play" : "_info_cant_obtain_reward"));
    bars.topUI_Big->SetStageName(StageName());
    // Only the top is given, so the bottom keeps its default of 100.
    return {.top = kTopReserve};
}

void OwnStageMode::SetUpBoard(const FrameData& picture) {
    SetUpTimedBoard(picture);
    // Play is on before the opening routine starts, so the picture can be completed while the
    // camera is still moving.
    panel.SetPlaying(true);
}

void OwnStageMode::ClearRoutine() {
    clearFlow = node->Add<ClearFlow>(panel);
    clearFlow->ShowPicture(0, StageName());
}
