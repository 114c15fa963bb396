/*
 * Turns a player's record into a framed yarn icon, a pass mark and a progress text.
 */
#include "meta/friends/FriendPortrait.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(FriendPortrait);

bool FriendPortrait::OwnsPass(const FriendData& player) {
    // Compares season ids, so a pass from another season doesn't count.
    return player.seasonpass == UserInfo::seasonInfo().seasonid();
}

std::string FriendPortrait::ProgressText(const FriendData& player) {
    return Format("{0:F2}%", TKUtility::GetStageProgress(player.topStageId + 1, player.topItemStageId + 1,
                                                         player.topLineStageId + 1, player.specialCount));
}

void FriendPortrait::Show(const FriendData& player) {
    // Null for an id that the data doesn't know; the VeryLow frame and the YarnEnd icon then stand
    // in.
    const YarnData* yarn = DataMgr::GetYarnData(player.yarnId);
    imgBg->SetSprite(IconMgr::GetBigRateIcon(yarn ? yarn->rate : YarnRate::VeryLow));
    imgYarn->SetSprite(IconMgr::GetYarnIcon(yarn ? yarn->id : ItemID::YarnEnd));
    imgBgAddon->SetActive(OwnsPass(player));
}
