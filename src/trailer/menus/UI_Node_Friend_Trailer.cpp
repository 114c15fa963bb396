/*
 * Fills a friend's row with the card and a rank sprite, and leaves both alone when the index is
 * past the list's end.
 */
#include "trailer/menus/UI_Node_Friend_Trailer.h"

#include "data/Define.h"
#include "state/account/PlayerFriends.h"

REGISTER_COMPONENT(UI_Node_Friend_Trailer);

void UI_Node_Friend_Trailer::Reload(ListView* list, int itemIndex) {
    ListItem::Reload(list, itemIndex);
    if (itemIndex >= std::ssize(PlayerFriends::friendDatas)) return;
    const FriendData& data = PlayerFriends::friendDatas[itemIndex];
    card->Show(data);
    // With needs of 0, 100 and 300, a score of 150 reaches two, which gives rank_1; reaching one
    // or none gives rank_0.
    const auto reached =
        std::ranges::count_if(Define::Trailer_Rate_NeedPoint, [&](int needed) { return needed <= data.trailerScore; });
    rankMark->SetSprite(fmt::format("trailer/rank_{}", reached > 0 ? reached - 1 : 0));
}
