/*
 * Fills the friend card, and shows nameAddOn when the host's season pass equals the current season
 * id.
 */
#include "trailer/menus/UI_Trailer_Friend.h"

#include "state/UserInfo.h"

REGISTER_COMPONENT(UI_Trailer_Friend);

void UI_Trailer_Friend::SetContent(const FriendData& host) {
    card->Show(host);
    nameAddOn->SetActive(host.seasonpass == UserInfo::seasonInfo().seasonid());
}
