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

}  // namespace
