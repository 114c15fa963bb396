// A player's main yarn in the frame of its rate, with a mark for the season pass.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "state/account/FriendData.h"

class FriendPortrait : public Component {
public:
    static bool OwnsPass(const FriendData& player);
    // The share of all stages that the player has cleared: "12.50%".
    static std::string ProgressText(const FriendData& player);

    void Show(const FriendData& player);

private:
    Child<Image> imgBg{this, "imgBg"};
    Child<Image> imgYarn{this, "imgYarn"};
    Child<Node> imgBgAddon{this, "imgBgAddon"};
};
