// The table records of the shop and of the other prices.
#pragma once

#include <string>
#include <vector>

#include "foundation/Record.h"

// Describes what the shop sells and for how much, and the prices of the roulette, combining and
// big stages. The first item of a ShopData supplies its count, its bonus and, if need be, its
// picture. EventShopData changes only whether an entry can be bought once, through a virtual
// method, so code that holds the base type gets the right answer.
enum class EventStoreType { NORMAL, FIRST };

struct ShopItemData {
    int itemID = 0;
    int number = 0;
    RECORD("ShopItemData", itemID, number)
};

// Declared ahead because ShopData names it before it is defined.
struct EventShopData;

struct ShopData {
    using RecordSubclass = EventShopData;

    // What an entry is follows from the thousands of its shop id.
    static constexpr int kGems = 50;
    static constexpr int kGold = 51;
    static constexpr int kBoxes = 52;
    static constexpr int kDaily = 53;
    static constexpr int kPackages = 54;
    static constexpr int kEvents = 55;
    static constexpr int kEntitlements = 56;
    static constexpr int kFurniturePackages = 58;
    static constexpr int kArtPackages = 59;

    static constexpr int kPackageDaysAfterPurchase = 29;

    virtual ~ShopData() = default;

    // The division drops the last three digits: 54012 gives 54, which is kPackages.
    int Group() const { return shopID / 1000; }
    virtual bool IsOnceOnly() const { return false; }
    int FirstCount() const { return itemIDs.empty() ? 0 : itemIDs.front().number; }
    // Adding 4 makes the whole-number division round up: 12 gives 16 / 5 = 3, 10 gives 2, and an
    // entry without items gives 0.
    int FirstPurchaseBonus() const { return (FirstCount() + 4) / 5; }  // a fifth, rounded up
    // An imageID of its own wins. With 0 the first item's id stands in, and without items the
    // result stays 0.
    int GetItemImageID() const { return imageID != 0 || itemIDs.empty() ? imageID : itemIDs.front().itemID; }

    bool isEvent = false;
    int shopID = 0;
    int imageID = 0;
    int moneyID = 0;
    int price = 0;
    std::vector<std::string> productIds;
    std::vector<ShopItemData> itemIDs;
    RECORD("ShopData", isEvent, shopID, imageID, moneyID, price, productIds, itemIDs)
};

struct EventShopData : ShopData {
    EventShopData() = default;
    // Makes a once-only entry, as FIRST is set here while the default is NORMAL. The inherited
    // fields are assigned in the body because an initializer list cannot name members of a base.
    EventShopData(int shopId, int moneyId, int cost, std::vector<ShopItemData> items)
        : eventStoreType(EventStoreType::FIRST) {
        shopID = shopId;
        moneyID = moneyId;
        price = cost;
        itemIDs = std::move(items);
    }

    bool IsOnceOnly() const override { return eventStoreType == EventStoreType::FIRST; }

    EventStoreType eventStoreType = EventStoreType::NORMAL;
    // The inherited fields are listed again, so one added to the list of ShopData has to be added
    // here too.
    RECORD("EventShopData", eventStoreType, isEvent, shopID, imageID, moneyID, price, productIds, itemIDs)
};

namespace PuzzleData {

struct EtcPriceData {
    int rouletteVoravaPrice = 0;
    int rouletteBeadsPrice = 0;
    int rouletteTicketPrice = 0;
    int combineVoravaPrice = 0;
    int combineBeadsPrice = 0;
    int combineBeadsPassPrice = 0;
    int bigstageVoravaPrice = 0;
    int bigstageBeadsPrice = 0;
    bool rouletteEventMark = false;
    RECORD("PuzzleData.EtcPriceData", rouletteVoravaPrice, rouletteBeadsPrice, rouletteTicketPrice, combineVoravaPrice,
           combineBeadsPrice, combineBeadsPassPrice, bigstageVoravaPrice, bigstageBeadsPrice, rouletteEventMark)
};

}  // namespace PuzzleData

using PuzzleData::EtcPriceData;
