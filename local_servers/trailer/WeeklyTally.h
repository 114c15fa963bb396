// The weekly scoring of a player's trailers. It is made with the first daily refresh of a week.
#pragma once

#include <vector>

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

struct WeeklyTally {
    int week = 0;
    bool isUnannounced = false;
    std::vector<int> boughtRewards;  ///< shop ids, since the tally
    RECORD("WeeklyTally", week, isUnannounced, boughtRewards)

    /// Scores the trailers as they stand, and restocks the reward shop.
    static void Run(const Account& account);
    static void SetScore(const Account& account, int carIdx, int score);
};

}  // namespace servers
