// The numbers by which the requests about a trailer's looks say what they change and how they pay.
#pragma once

#include "data/ItemID.h"

struct Decoration {
    static constexpr int kColor = 0;
    static constexpr int kBackground = 1;

    static constexpr int kPaidInVorava = 0;
    static constexpr int kPaidInBeads = 1;
    static constexpr int kPaidByAd = 2;

    static constexpr int BuyTypeOf(int priceItem) {
        if (priceItem == ItemID::AD2) return kPaidByAd;
        return priceItem == ItemID::Beads ? kPaidInBeads : kPaidInVorava;
    }
};
