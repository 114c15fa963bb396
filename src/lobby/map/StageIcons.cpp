#include "lobby/map/StageIcons.h"

#include "lobby/map/WorldProgress.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

Sprite StageIcons::Get(int type) {
    return IconMgr::GetStageButtonIcon(type);
}

Sprite StageIcons::Cleared(int medals) {
    return Get(UserInfo::StageModeReturn<int>(STAR0 + medals, ISTAR0 + medals, LCLEAR));
}

Sprite StageIcons::OfStage(int stage) {
    if (WorldProgress::Gap(stage) > 0) return Cleared(WorldProgress::Medals(stage));
    return Get(UserInfo::StageModeReturn(NORMAL, INORMAL, LNORMAL));
}
