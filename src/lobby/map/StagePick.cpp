#include "lobby/map/StagePick.h"

#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "lobby/map/WorldProgress.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

void ShowUnplayable() {
    SystemUI::ShowToast(DataMgr::GetString("_stage_unplayable"));
}

void Select(int chapter, int stage, const StageData& data) {
    UserInfo::chapterIdx = chapter;
    UserInfo::stageIdx = stage;
    GamePlayInfo::SetStageData(data);
    GamePlayInfo::SetFrameDatas({data.frameData}, true);
}

}  // namespace

void StagePick::OnButtonUP(int chapterIdx, int stageIdx, int gap) {
    if (gap < 0) return ShowUnplayable();

    const int stageId = WorldProgress::StageId(DataMgr::GetStageTotalIdx(chapterIdx, stageIdx));
    const StagePtr stage = DataMgr::GetStageData(stageId);
    Select(chapterIdx, stageIdx, *stage);
}

void StagePick::OnSpButtonUP(int, int stageIdx, int gap) {
    if (gap < 0) return ShowUnplayable();

    const int stageId = Define::bigStageStartIdx + stageIdx;
    const StagePtr stage = DataMgr::GetBigStageData(stageId);
    Select(Define::bigStageStartIdx, stageIdx, *stage);
}
