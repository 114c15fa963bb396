/*
 * Turns the server's daily texts into lists of offers and keeps the counts of what was bought.
 * StartDay rebuilds the offers and leaves the furniture's purchases in furnitureBuyInfo; Load
 * rebuilds shopBuyInfo and copies that record in, so the furniture of a new day is found there
 * only when Load runs after StartDay. Later purchases are added one at a time through
 * AddShopDailyItem and AddShopBuyInfo.
 */
#include "state/items/PlayerShop.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "foundation/Lookup.h"
#include "foundation/TextFields.h"

std::vector<PlayerShop::SerShopDailyItem> PlayerShop::dailyShop;
std::vector<PlayerShop::SerShopSellSchedule> PlayerShop::eventShop;
std::map<int, ShopBuyInfo> PlayerShop::shopBuyInfo;
std::optional<ShopBuyInfo> PlayerShop::furnitureBuyInfo;
std::map<int, int> PlayerShop::buyCampingCarShopIds;
std::map<int, int> PlayerShop::adViewCount;

namespace {

ShopBuyInfo MakePurchases(int id, int buyCount, int endDay) {
    ShopBuyInfo purchases;
    purchases.set_id(id);
    purchases.set_buycount(buyCount);
    purchases.set_endday(endDay);
    return purchases;
}

}  // namespace

PlayerShop::SerShopSellSchedule PlayerShop::EventShop(int itemId) {
    const auto sale = std::ranges::find(eventShop, itemId, &SerShopSellSchedule::id);
    return sale == eventShop.end() ? SerShopSellSchedule{} : *sale;
}

PlayerShop::SerShopDailyItem* PlayerShop::DailyInfo(int itemId) {
    const auto item = std::ranges::find(dailyShop, itemId, &SerShopDailyItem::id);
    // Points into dailyShop, so it must not be kept past the next StartDay.
    return item == dailyShop.end() ? nullptr : &*item;
}

void PlayerShop::AddShopDailyItem(int itemId, int cnt) {
    if (SerShopDailyItem* item = DailyInfo(itemId)) item->cnt += cnt;
}

void PlayerShop::AddShopBuyInfo(int itemId, int buyCount, int endDay) {
    // Counts add up while the end day is replaced: 2 bought and 1 more give 3, with the new end
    // day.
    shopBuyInfo[itemId] = MakePurchases(itemId, GetShopBuyCount(itemId) + buyCount, endDay);
}

int PlayerShop::GetShopBuyCount(int itemId) {
    return ValueOr(shopBuyInfo, itemId).buycount();
}

int PlayerShop::GetShopEndDay(int itemId) {
    return ValueOr(shopBuyInfo, itemId).endday();
}

bool PlayerShop::IsBuyColorPackage() {
    // A record is enough, whatever its count.
    return shopBuyInfo.contains(ItemID::ArtPackage);
}

void PlayerShop::Load(const Repeated<ShopBuyInfo>& purchases) {
    shopBuyInfo.clear();
    for (const ShopBuyInfo& entry : purchases) shopBuyInfo[entry.id()] = entry;
    // Last, so that it wins over an entry with the same id.
    if (furnitureBuyInfo) shopBuyInfo[furnitureBuyInfo->id()] = *furnitureBuyInfo;
}

void PlayerShop::StartDay(const OneMessage::DailyRefresh& refresh) {
    adViewCount[kVoravaAd] = refresh.adviewgold();
    adViewCount[kRedPointAd] = refresh.adviewredpoint();
    adViewDrawYarn = refresh.adviewdrawyarn();
    adViewFurnitureBox = refresh.adviewfurniturebox();

    // A record that cannot be read is skipped and told; the rest of the day is still applied.
    dailyShop.clear();
    // "101,2/205,0" gives two items, the first bought twice today.
    if (ForEachPair(refresh.dailyshop(), '/', ',', [](int id, int count) { dailyShop.push_back({id, count}); })) {
        Log::Warning("Skipped unreadable records of the daily shop \"{}\"", refresh.dailyshop());
    }
    // Only Clear empties this map, so an id already known keeps its count.
    ForEachPair(refresh.campingcarshopbuy(), '/', ',',
                [](int id, int count) { buyCampingCarShopIds.emplace(id, count); });

    eventShop.clear();
    for (const std::string& text : refresh.itemsellschedule()) {
        const TextFields fields(text, ',');
        SerShopSellSchedule sale;
        if (fields.Read(0, sale.id) && fields.Read(1, sale.startDay) && fields.Read(2, sale.endDay)) {
            eventShop.push_back(sale);
        } else if (!text.empty()) {
            Log::Warning("Skipped an unreadable sale \"{}\"", text);
        }
    }
    // After eventShop was cleared, since the furniture joins that list.
    OfferFurniture(refresh.furnituresellschedule());
}

// "startDay,endDay|furnitureId,moneyId,buyCount/...", of which only the first offer counts.
void PlayerShop::OfferFurniture(std::string_view schedule) {
    // "100,103|7,2,1/8,2,0" offers furniture 7 from day 100 to 103 for money 2, with 1 bought so
    // far; the offer of 8 is ignored.
    const TextFields parts(schedule, '|');
    const TextFields days(parts[0], ',');
    const TextFields offer(TextFields(parts[1], '/')[0], ',');

    SerShopSellSchedule sale;
    int moneyId = 0;
    int buyCount = 0;
    const bool readable = days.Read(0, sale.startDay) && days.Read(1, sale.endDay) && offer.Read(0, sale.id) &&
                          offer.Read(1, moneyId) && offer.Read(2, buyCount);
    const FurnitureData* furniture = readable ? DataMgr::GetFurnitureData(sale.id) : nullptr;
    // Before the early return, or a day without furniture would keep the last one's purchases for
    // Load.
    furnitureBuyInfo.reset();
    if (!furniture) {
        if (!schedule.empty()) Log::Warning("Skipped the furniture of the day \"{}\"", schedule);
        return;
    }

    eventShop.push_back(sale);
    furnitureBuyInfo = MakePurchases(sale.id, buyCount, sale.endDay);

    // A sale lasts several days, and must not be listed once for each.
    std::erase_if(DataMgr::shopDatas, [&](const auto& entry) { return entry->shopID == sale.id; });
    // The price comes from the furniture's rate, not from the schedule; at() throws for a rate
    // beyond the table.
    const int price = Define::Furniture_Shop_Price.at(static_cast<size_t>(furniture->rate));
    DataMgr::shopDatas.push_back(
        std::make_shared<EventShopData>(sale.id, moneyId, price, std::vector<ShopItemData>{{sale.id, 1}}));
}

void PlayerShop::Clear() {
    // The rest is replaced by the next Load and StartDay; this map is only added to.
    buyCampingCarShopIds.clear();
}
