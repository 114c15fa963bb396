// Pays for an entry of the lobby's shop and takes delivery. A purchase outlives the page that began it.
#pragma once

#include <functional>

#include "data/tables/ShopTables.h"
#include "engine/core/Event.h"

class ShopPurchase {
public:
    // With a currency, after the player's confirmation. The callback hears of a success, and of an invalid entry.
    static void Buy(const ShopData& entry, std::function<void(bool isBuy)> buyItemCallback);
    // With an ad, after the player's confirmation. `then` runs when the reward has been shown.
    static void WatchAd(const ShopData& entry, Action then);

private:
    static void ShopBuy(const ShopData& entry, std::function<void(bool isBuy)> buyItemCallback);
    static void ShowAd(const ShopData& entry, Action then);
};
