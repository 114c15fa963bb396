/*
 * Checks how play points recharge with time and what spending or adding does to the stored record.
 * The record holds a point count and a start time, and Recharge works out the current points from
 * both. The cases show one point every 30 minutes up to a cap of 8, with larger stored counts left
 * as they are.
 */
#include <gtest/gtest.h>

#include "data/Define.h"
#include "data/PlayPoints.h"

namespace {

TEST(PlayPointsTest, RechargesUpToTheCapAndSpendsWithoutLosingProgress) {
    struct Case {
        int stored;
        int minutes;
        int point;
        int minutesToNext;  // 0: not charging
        int storedAfterSpending;
        bool restarts;
    };
    // After 130 minutes, 3 stored points have gained 130 / 30 = 4, with 20 minutes to the next.
    // Spending there only lowers the stored count to 2 and keeps the start time, so the four
    // gained points and the ten minutes of progress still count. At the cap no progress is
    // running, so the count becomes 7 and the clock restarts at now. The stored count may go below
    // zero: -1 plus three recharged points is 2.
    const Case cases[]{
        {3, 130, 7, 20, 2, false},  {3, 180, 8, 0, 7, true},   {8, 500, 8, 0, 7, true},
        {12, 60, 12, 0, 11, false}, {0, 90, 3, 30, -1, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.stored << " after " << expected.minutes);
        const int64_t now = expected.minutes * Define::minToMs;
        PlayPoint record;
        record.set_point(expected.stored);

        const auto [point, remainMs] = PlayPoints::Recharge(record, now, 0);
        EXPECT_EQ(point, expected.point);
        EXPECT_EQ(remainMs,
                  expected.minutesToNext ? expected.minutesToNext * Define::minToMs : PlayPoints::kNotCharging);

        PlayPoints::Spend(record, 1, now, 0);
        EXPECT_EQ(record.point(), expected.storedAfterSpending);
        EXPECT_EQ(record.pointtimems(), expected.restarts ? now : 0);
    }
}

TEST(PlayPointsTest, AGiftComesOnTopOfWhatHasRechargedAndKeepsTheTimeToTheNext) {
    struct Case {
        int stored;
        int minutes;
        int amount;
        int point;
        int minutesToNext;  // 0: not charging
    };
    // A gift below the cap keeps the running progress: 3 points after 130 minutes stand at 7, and
    // taking one away leaves 6 with the same 20 minutes to go. Dropping from the full 8 to 5
    // starts a whole 30 minutes.
    const Case cases[]{
        {7, 40, 3, 11, 0},  // recharged to the cap: the whole gift on top
        {5, 70, 3, 10, 0},  // two recharged, the third on its way: 7 + 3
        {3, 130, 0, 7, 20},  {3, 130, 1, 8, 0},  {3, 130, -1, 6, 20},
        {8, 500, -3, 5, 30}, {12, 60, 3, 15, 0}, {-1, 20, 2, 1, 10},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.stored << " after " << expected.minutes << " and "
                                        << expected.amount);
        const int64_t now = expected.minutes * Define::minToMs;
        PlayPoint record;
        record.set_point(expected.stored);

        PlayPoints::Add(record, expected.amount, now, 0);
        const auto [point, remainMs] = PlayPoints::Recharge(record, now, 0);
        EXPECT_EQ(point, expected.point);
        EXPECT_EQ(remainMs,
                  expected.minutesToNext ? expected.minutesToNext * Define::minToMs : PlayPoints::kNotCharging);
    }
}

}  // namespace
