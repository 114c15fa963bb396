// A row of the list of friends to visit, with the rank of their trailers.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "trailer/menus/FriendCard.h"

class UI_Node_Friend_Trailer : public ListItem {
public:
    Child<Button> visitBtn{this, "visitBtn"};

    // The index is that of the player's friend list.
    void Reload(ListView* list, int itemIndex) override;

private:
    Child<FriendCard> card{this, "card"};
    Child<Image> rankMark{this, "rankMark"};
};
