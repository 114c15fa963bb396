/*
 * Turns a friend's record into a bubble with the name, a portrait and a tap that opens the
 * profile.
 */
#include "meta/friends/YarnWorldmapFriendUI.h"

#include "meta/friends/Pop_FriendDetail.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(YarnWorldmapFriendUI);

using enum YarnAvatar::YarnBubble;

void YarnWorldmapFriendUI::SetData(const FriendData& friendData) {
    SetBubble(FriendPortrait::OwnsPass(friendData) ? BATTLEPASS : NORMAL, friendData.nickname);
    portrait->Show(friendData);
    // Replaces the handler of the friend a reused row showed before. The record is captured by
    // copy.
    btnDetails->onClick.Set(this, [friendData] { Pop_FriendDetail::Present(friendData); });
}

void YarnWorldmapFriendUI::SetBubble(YarnAvatar::YarnBubble style, const std::string& text) {
    if (style == NONE) imgDetails->SetActive(false);
    // Any other style leaves the bubble's picture and text unchanged.
    if (style != NORMAL && style != BATTLEPASS) return;
    imgDetails->SetActive(true);
    imgDetails->SetSprite(IconMgr::GetBubble(style == BATTLEPASS ? 1 : 0));
    txtUsername->SetText(text);
}
