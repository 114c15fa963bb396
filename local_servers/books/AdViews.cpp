/*
 * Counts the rewarded ads of an account by what they pay for, in a record kept for the current
 * day, and reports four of those counts in the daily refresh.
 */
#include "local_servers/books/AdViews.h"

#include "foundation/Lookup.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

struct WatchedAds {
    std::map<int, int> counts;
    RECORD("WatchedAds", counts)
};

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    const AdViews ads(account);
    refresh.set_adviewgold(ads.Today(ItemID::Vorava));
    refresh.set_adviewredpoint(ads.Today(ItemID::RedFuzzet));
    refresh.set_adviewdrawyarn(ads.Today(AdViews::kYarnDraw));
    refresh.set_adviewfurniturebox(ads.Today(ItemID::FurnitureBoxCount));
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

}  // namespace

AdViews::AdViews(const Account& account) : account(account), counts(StoredToday<WatchedAds>(account).counts) {}

void AdViews::Watch(int rewardId, int dailyLimit) const {
    // Checked before counting, so a refused ad changes neither the count nor the missions. With a
    // limit of 5, the fifth ad passes as 4 < 5 and the sixth is refused.
    Require(Today(rewardId) < dailyLimit, OneMessage::RESULT_ERROR_MAX);
    ++counts[rewardId];
    Missions(account).Count(AchievementType::AD_COUNT);
}

int AdViews::Today(int rewardId) const {
    return ValueOr(counts, rewardId);
}

}  // namespace servers
