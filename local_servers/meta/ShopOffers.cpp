// What the lobby's shop has for a while: the day's goods, and the event offers.
#include <algorithm>

#include <fmt/format.h>

#include "foundation/Lookup.h"
#include "local_servers/meta/Shop.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr size_t kDailyOffers = 6;
/// Each day's choice starts this much further along the table.
constexpr size_t kDailyStride = 5;
constexpr int kWeekDays = 7;

// Counts by shop id, read through StoredToday, so yesterday's purchases don't block today's.
struct DailyPurchases {
    std::map<int, int> counts;
    RECORD("DailyPurchases", counts)
};

std::vector<int> TodaysGoods(const Realm& realm) {
    std::vector<int> ids;
    for (const auto& entry : realm.tables.shopDatas) {
        if (entry->Group() == ShopData::kDaily) ids.push_back(entry->shopID);
    }
    // With six goods or fewer all are on offer each day. This also keeps an empty list away from
    // the modulo below.
    if (ids.size() <= kDailyOffers) return ids;
    // With 20 goods, day 7 gives 35 % 20, so the choice starts at index 15 and wraps round: 15 to
    // 19, then 0. The result depends on the day alone and is the same for every player.
    std::ranges::rotate(ids, ids.begin() + static_cast<int>(realm.today * kDailyStride % ids.size()));
    ids.resize(kDailyOffers);
    return ids;
}

/// The pass, the once-only offers, and one of the others in turn.
std::vector<int> ThisWeeksEvents(const Realm& realm) {
    std::vector<int> ids;
    std::vector<int> inTurn;
    if (realm.tables.GetShopData(ItemID::BattlePass)) ids.push_back(ItemID::BattlePass);
    for (const auto& entry : realm.tables.shopDatas) {
        // Once-only offers go straight to the result, the others to the list that takes turns.
        if (entry->Group() == ShopData::kEvents) (entry->IsOnceOnly() ? ids : inTurn).push_back(entry->shopID);
    }
    // Day 100 is in week 14; with three offers in turn, 14 % 3 picks the one at index 2. The test
    // for an empty list prevents a modulo by zero.
    if (!inTurn.empty()) ids.push_back(inTurn[realm.today / kWeekDays % inTurn.size()]);
    return ids;
}

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    // The counts tell the client which of today's goods are used up; an id not bought today is
    // written with 0.
    const std::map<int, int>& bought = StoredToday<DailyPurchases>(account).counts;
    for (const int id : TodaysGoods(account.realm)) {
        *refresh.mutable_dailyshop() += fmt::format("{},{}/", id, ValueOr(bought, id));
    }
    // Integer division rounds down to the start of the week: day 100 gives 98, and the last day is
    // 104. All the events share these dates, including those that return every week.
    const int firstDay = account.realm.today / kWeekDays * kWeekDays;
    for (const int id : ThisWeeksEvents(account.realm)) {
        refresh.add_itemsellschedule(fmt::format("{},{},{}", id, firstDay, firstDay + kWeekDays - 1));
    }
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

// The lists are worked out again at the time of sale, so goods that the client still shows from an
// earlier day or week are refused.
void RequireOffered(const Sale& sale, const std::vector<int>& offered) {
    Require(std::ranges::count(offered, sale.entry.shopID) > 0, OneMessage::RESULT_EXPIRED_DATA);
}

void SellDaily(const Sale& sale) {
    RequireOffered(sale, TodaysGoods(sale.account.realm));
    // The first purchase of the day creates the count at 0, which lets it pass the test below; the
    // next one finds 1.
    int& bought = StoredToday<DailyPurchases>(sale.account).counts[sale.entry.shopID];
    Require(bought++ == 0, OneMessage::RESULT_ALREADY_PROCESSED);
    sale.Complete();
}
const Shelf kDaily(ShopData::kDaily, SellDaily);

void SellEvent(const Sale& sale) {
    const ShopPurchases purchases(sale.account);
    RequireOffered(sale, ThisWeeksEvents(sale.account.realm));
    // Only once-only offers are held to a single purchase. The others can be bought again for as
    // long as they are on offer.
    Require(!sale.entry.IsOnceOnly() || purchases.Count(sale.entry.shopID) == 0, OneMessage::RESULT_ALREADY_PROCESSED);
    sale.Complete();
    // Recorded after the sale went through, and kept beyond the week, which is what makes a
    // once-only offer last as bought.
    purchases.Add(sale.entry.shopID);
}
const Shelf kEvents(ShopData::kEvents, SellEvent);

}  // namespace
}  // namespace servers
