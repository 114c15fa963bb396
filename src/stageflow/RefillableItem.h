// The two in-game items that are topped up for an ad or for Beads: the auto drawer of the special stages and the hint
// of the line world.
#pragma once

#include <functional>
#include <string>

#include "net/Request.h"

struct IngameItemAvailable;

struct RefillableItem {
    int id;
    int most;   // no refill is offered from this count on
    int perAd;  // what one refill gives
    int beads;  // the price of a refill in the middle of a stage
    const char* questionKey;

    static RefillableItem AutoDrawer();
    static RefillableItem Hint();

    // Its slot of UserInfo::useInGameItems; null while the account has none.
    IngameItemAvailable* Slot() const;

    // Asks the player, shows the ad and claims its reward, which `onGranted` has to book.
    void OfferAd(std::function<void(const ItemContent&)> onGranted, Request::ReplyHandler onRefused) const;
};
