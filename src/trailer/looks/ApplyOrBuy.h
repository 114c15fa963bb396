// The button under a paint or a background: it applies one that the player owns, and buys any other.
#pragma once

#include <cstdint>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

constexpr bool IsBought(uint8_t mask, int index) {
    return (mask >> index & 1) != 0;
}

class ApplyOrBuy : public Component {
public:
    Child<Button> applyBtn{this, "applyBtn"};
    Child<Button> buyBtn{this, "buyBtn"};

    void Offer(bool isOwned, bool isInUse);
};
