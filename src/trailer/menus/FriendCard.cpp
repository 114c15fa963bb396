/*
 * Fills the card from a friend's data, with the absence reckoned in milliseconds by the server's
 * clock.
 */
#include "trailer/menus/FriendCard.h"

#include "data/DataMgr.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(FriendCard);

void FriendCard::Show(const FriendData& data) {
    const YarnData* yarn = DataMgr::GetYarnData(data.yarnId);
    // An id without yarn data gives null, and the card then falls back to the VeryLow frame.
    yarnRateImage->SetSprite(IconMgr::GetTrailerRateIcon(yarn ? yarn->rate : YarnRate::VeryLow));
    yarnImage->SetSprite(IconMgr::GetYarnIcon(data.yarnId));
    userName->SetText(data.nickname);
    userUuid->SetText(data.uuid);
    const auto absence = static_cast<double>(UserInfo::nowServerMs() - data.loginDate);
    lastDate->SetText(DataMgr::GetString("_friends_lastlogin") + ": " + DataMgr::GetMilliSecondToTimeString(absence));
}
