// Pays for an entry of the lobby's shop and takes delivery. A purchase outlives the page that began it.
#pragma once

#include <functional>
#include <string>

#include "data/tables/ShopTables.h"
#include "engine/core/Event.h"

class ShopPurchase {
public:
    // With a currency, after the player's confirmation. The callback hears of a success, and of an invalid entry.
    static void Buy(const ShopData& entry, std::function<void(bool isBuy)> buyItemCallback);
    // With an ad, after the player's confirmation. `then` runs when the reward has been shown.
    static void WatchAd(const ShopData& entry, Action then);
    // What the entry's cell calls it: a furniture piece, an offer or a package by its own name, goods by the item
    // and its count.
    static std::string EntryName(const ShopData& entry);

private:
    static void ShopBuy(const ShopData& entry, std::function<void(bool isBuy)> buyItemCallback);
    static void ShowAd(const ShopData& entry, Action then);
};
