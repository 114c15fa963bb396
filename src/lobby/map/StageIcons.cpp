/*
 * Picks a stage button's sprite by the mode of the selected world and by how far the player has
 * come in it.
 */
#include "lobby/map/StageIcons.h"

#include "lobby/map/WorldProgress.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

Sprite StageIcons::Get(int type) {
    return IconMgr::GetStageButtonIcon(type);
}

Sprite StageIcons::Cleared(int medals) {
    // Medals count up from the zero-star icon, so 2 gives STAR2; a count above 3 would land on an
    // unrelated icon.
    return Get(UserInfo::StageModeReturn<int>(STAR0 + medals, ISTAR0 + medals, LCLEAR));
}

Sprite StageIcons::OfStage(int stage) {
    return WorldProgress::Gap(stage) > 0 ? Cleared(WorldProgress::Medals(stage)) : Uncleared();
}

Sprite StageIcons::Uncleared() {
    return Get(UserInfo::StageModeReturn(NORMAL, INORMAL, LNORMAL));
}
