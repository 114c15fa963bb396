/*
 * Keeps the day's counts of touches and gifts within reach of the other handlers, and writes them
 * as text into the daily refresh.
 */
#include "local_servers/yarn/FavorabilityToday.h"

#include <fmt/format.h>

#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

// Pairs follow the map's order of keys: 2 with 1 and 5 with 3 give "2:1,5:3".
std::string CountsText(const std::map<int, int>& counts) {
    std::vector<std::string> pairs;
    for (const auto& [key, count] : counts) pairs.push_back(fmt::format("{}:{}", key, count));
    return pairs.empty() ? "-1" : fmt::format("{}", fmt::join(pairs, ","));
}

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    const FavorabilityToday& used = FavorabilityToday::Of(account);
    // One touch of the main yarn and none in trailers reads "1/-1".
    refresh.set_dailyfavorabilitydata(fmt::format("{}/{}", used.mainYarnTouches, CountsText(used.touchesByTrailer)));
    refresh.set_dailyfavorabilitygiftdata(CountsText(used.giftsByYarn));
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

}  // namespace

FavorabilityToday& FavorabilityToday::Of(const Account& account) {
    return StoredToday<FavorabilityToday>(account);
}

}  // namespace servers
