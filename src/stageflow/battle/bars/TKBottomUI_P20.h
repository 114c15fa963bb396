// The bottom bar of the 20-player mode and the battle of four: the round, and how many will pass it.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class TKBottomUI_P20 : public Component {
public:
    // Showing it empties both texts.
    void SetActive(bool active);
    void SetRoundText(std::string text) { txtRound->SetText(std::move(text)); }
    void SetPassAbleCount(std::string text) { txtPassAbleCount->SetText(std::move(text)); }

private:
    Child<Label> txtRound{this, "txtRound"};
    Child<Label> txtPassAbleCount{this, "txtPassAbleCount"};
};
