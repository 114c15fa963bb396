/*
 * Works out the week's furniture from the day number alone, so no schedule needs to be kept.
 * FurnitureSale::For picks a row of the table and ties it to the player's purchase count for that
 * week. The daily refresh formats the result for the client.
 */
#include "local_servers/meta/FurnitureSale.h"

#include <fmt/format.h>

#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kSaleDays = 7;
/// A prime, so that the weeks skip about the whole table.
constexpr size_t kStride = 37;

struct SalePurchases {
    int count = 0;
    RECORD("SalePurchases", count)
};

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    const std::optional<FurnitureSale> sale = FurnitureSale::For(account);
    if (!sale) return;
    // The text holds the first and last day, then after the bar the furniture, its currency and
    // this player's count.
    refresh.set_furnituresellschedule(fmt::format("{},{}|{},{},{}", sale->firstDay, sale->lastDay, sale->furniture.id,
                                                  FurnitureSale::kMoneyId, sale->timesBought));
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

}  // namespace

std::optional<FurnitureSale> FurnitureSale::For(const Account& account) {
    const std::vector<FurnitureData>& table = account.realm.tables.furnitureDatas;
    if (table.empty()) return std::nullopt;
    const int week = account.realm.today / kSaleDays;
    // Week 10 with 100 rows gives 370 % 100, row 70, on sale from day 70 to 76. Unless the table's
    // size is a multiple of 37, every row has its turn before one returns. The count is a
    // reference, so a buyer can raise the stored value through it.
    return FurnitureSale{table[static_cast<size_t>(week) * kStride % table.size()], week * kSaleDays,
                         (week + 1) * kSaleDays - 1, StoredFor<SalePurchases>(week, account).count};
}

}  // namespace servers
