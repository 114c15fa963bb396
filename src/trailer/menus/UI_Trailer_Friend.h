// The bar that tells whose trailer is being visited.
#pragma once

#include <string>

#include "trailer/menus/FriendCard.h"

class UI_Trailer_Friend : public Component {
public:
    void SetContent(const FriendData& host);
    void SetTrailerName(std::string text) { trailerName->SetText(std::move(text)); }

private:
    Child<FriendCard> card{this, "card"};
    Child<Label> trailerName{this, "trailerName"};
    Child<Node> nameAddOn{this, "nameAddOn"};
};
