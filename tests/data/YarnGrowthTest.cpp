/*
 * Checks a yarn's level for a total of experience and the price of adding more. For this rate,
 * level 1 needs 350 and level 2 needs 450, so level 3 is reached at 800 and nothing beyond it is
 * priced.
 */
#include <gtest/gtest.h>

#include "data/YarnGrowth.h"

TEST(YarnGrowthTest, PricesOnlyTheExperienceThatIsStillNeeded) {
    const struct {
        int total, added, price;
    } cases[] = {{0, 50, 189},   {0, 200, 744},   {0, 30, 113},   {0, 250, 924},
                 {0, 500, 1799}, {700, 200, 376}, {780, 200, 75}, {900, 50, 0}};
    for (const auto& [total, added, price] : cases) {
        EXPECT_EQ(YarnGrowth::ExpPrice(YarnRate::VeryLow, total, added), price) << total << " + " << added;
    }
}

TEST(YarnGrowthTest, CarriesExperienceOverIntoTheNextLevel) {
    const auto second = YarnGrowth::ProgressOf(YarnRate::VeryLow, 500);
    EXPECT_EQ(std::tuple(second.level, second.exp, second.need), std::tuple(2, 150, 450));
    // Counts finished levels with the fraction of the current one: 1 + 150 / 450. It ends at 2,
    // however large the total.
    EXPECT_NEAR(second.levels, 1.333, 0.001);
    EXPECT_EQ(YarnGrowth::ProgressOf(YarnRate::VeryLow, 799).level, 2);
    EXPECT_EQ(YarnGrowth::ProgressOf(YarnRate::VeryLow, 800).level, 3);
    EXPECT_EQ(YarnGrowth::ProgressOf(YarnRate::VeryLow, 5000).levels, 2);
}
