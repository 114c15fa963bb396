#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/Protocol.h"

// What is on sale today, what the player has bought, and how many of today's ads have been watched.
class PlayerShop {
public:
    // Keys of adViewCount, which are the ids of the shop's ad entries.
    static constexpr int kVoravaAd = 0;
    static constexpr int kRedPointAd = 1;

    struct SerShopDailyItem {
        int id = 0;
        int cnt = 0;  // bought today

        bool operator==(const SerShopDailyItem&) const = default;
    };

    // A sale from one game day to another, both included.
    struct SerShopSellSchedule {
        int id = 0;
        int startDay = 0;
        int endDay = 0;

        bool operator==(const SerShopSellSchedule&) const = default;
    };

    static std::vector<SerShopDailyItem> dailyShop;
    static std::vector<SerShopSellSchedule> eventShop;
    static std::map<int, ShopBuyInfo> shopBuyInfo;
    // The purchases of the furniture of the day.
    static std::optional<ShopBuyInfo> furnitureBuyInfo;
    static std::map<int, int> buyCampingCarShopIds;

    static std::map<int, int> adViewCount;
    static inline int adViewDrawYarn = 0;
    static inline int adViewFurnitureBox = 0;

    // All zero for an entry that has no sale.
    static SerShopSellSchedule EventShop(int itemId);
    // Null for an entry that is not in today's shop.
    static SerShopDailyItem* DailyInfo(int itemId);
    static void AddShopDailyItem(int itemId, int cnt);

    static void AddShopBuyInfo(int itemId, int buyCount, int endDay);
    static int GetShopBuyCount(int itemId);
    static int GetShopEndDay(int itemId);
    static bool IsBuyColorPackage();

private:
    friend class UserInfo;

    static void Load(const Repeated<ShopBuyInfo>& purchases);
    static void StartDay(const OneMessage::DailyRefresh& refresh);
    static void OfferFurniture(std::string_view schedule);
    static void Clear();
};
