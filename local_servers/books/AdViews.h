// The rewarded ads that a player has watched today.
#pragma once

#include <limits>
#include <map>

#include "local_servers/realm/Account.h"

namespace servers {

class AdViews {
public:
    /// The name under which the roulette's ad draws are counted.
    static constexpr int kYarnDraw = ItemID::YarnPick;

    explicit AdViews(const Account& account);

    /// Counts an ad under the id of what it pays for, and for the missions. Refuses one past the day's limit.
    void Watch(int rewardId, int dailyLimit = std::numeric_limits<int>::max()) const;
    int Today(int rewardId) const;

private:
    Account account;
    std::map<int, int>& counts;
};

}  // namespace servers
