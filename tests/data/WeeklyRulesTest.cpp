/*
 * Checks the weekly contest's thresholds, the moment the week turns and the chances of a combine,
 * each at the values where the result changes.
 */
#include <gtest/gtest.h>

#include "data/trailer/TrailerRules.h"

TEST(WeeklyRules, ARateBeginsAtItsThreshold) {
    for (const auto& [score, rate] : {std::pair{1499, -1}, {1500, 0}, {3999, 0}, {4000, 1}, {99999, 4}}) {
        EXPECT_EQ(TrailerRules::RateOfScore(score), rate) << score;
    }
}

TEST(WeeklyRules, TheWeekTurnsOnSundayAtEightInTheEvening) {
    constexpr int64_t kTally = 1773604800000;  // 2026-03-15T20:00:00Z
    // The tally itself already belongs to the new week, and the millisecond before it to the old
    // one.
    EXPECT_EQ(TrailerRules::WeekOf(kTally), TrailerRules::WeekOf(kTally - 1) + 1);
    EXPECT_EQ(TrailerRules::MsToNextTally(kTally - 1000), 1000);
    EXPECT_EQ(TrailerRules::MsToNextTally(kTally), 0) << "the countdown shows nothing left at the tally";
    EXPECT_EQ(TrailerRules::MsToNextTally(kTally + 1), 7 * 24 * 3600 * 1000 - 1);
    // Half an hour after the tally, 6 days, 23 hours and 30 minutes remain.
    EXPECT_EQ(TrailerRules::MsToNextTally(kTally + 1800 * 1000), (6 * 24 + 23) * 3600 * 1000 + 1800 * 1000);
}

TEST(WeeklyRules, TheCombineFollowsTheSumOfTheRates) {
    const auto describe = [](std::array<int, 3> rates) {
        const auto [lower, higher] = TrailerRules::CombineChances(rates);
        return std::tuple(lower.rate, lower.percent, higher.percent);
    };
    EXPECT_EQ(describe({0, 0, 0}), std::tuple(0, 70, 30));
    // The two chances need not add up to 100: here they make 95.
    EXPECT_EQ(describe({1, 2, 2}), std::tuple(1, 40, 55));
    EXPECT_EQ(describe({4, 4, 4}), std::tuple(4, 100, 0));
}
