// The table records of the shop and of the other prices.
#pragma once

#include <string>
#include <vector>

#include "foundation/Record.h"

enum class EventStoreType { NORMAL, FIRST };

struct ShopItemData {
    int itemID = 0;
    int number = 0;
    RECORD("ShopItemData", itemID, number)
};

struct EventShopData;

struct ShopData {
    using RecordSubclass = EventShopData;

    virtual ~ShopData() = default;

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
    EventShopData(int shopId, int moneyId, int cost, std::vector<ShopItemData> items)
        : eventStoreType(EventStoreType::FIRST) {
        shopID = shopId;
        moneyID = moneyId;
        price = cost;
        itemIDs = std::move(items);
    }

    EventStoreType eventStoreType = EventStoreType::NORMAL;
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
