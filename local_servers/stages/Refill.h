// How the stage items that can be topped up during play are sold, for Beads or for an ad.
#pragma once

#include "data/GameTables.h"

namespace servers {

struct Refill {
    int count;
    int beads;
    /// An ad outside a stage tops the stock up no further than this.
    int mostHeld;

    /// Refuses the request for any other item.
    static Refill Of(const GameTables& tables, int itemId);
};

}  // namespace servers
