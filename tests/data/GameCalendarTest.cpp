#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "data/Define.h"
#include "data/GameCalendar.h"

namespace {

// Runs each test in the time zone that is its parameter.
class GameCalendarTest : public testing::TestWithParam<const char*> {
protected:
    GameCalendarTest() {
        setenv("TZ", GetParam(), 1);
        tzset();
    }
    ~GameCalendarTest() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_P(GameCalendarTest, DaysAndSeasonsTurnAtTwentyHoursUtc) {
    constexpr int64_t kTurn = 1'675'195'200'000;  // 2023-01-31T20:00:00Z
    const int day = GameCalendar::DayOf(kTurn);
    EXPECT_EQ(day, 19389);
    EXPECT_EQ(GameCalendar::DayOf(kTurn - 1), day - 1);
    EXPECT_EQ(GameCalendar::StartOfDay(day), kTurn);
    EXPECT_EQ(GameCalendar::MsToNextDay(kTurn - 1), 1);
    EXPECT_EQ(GameCalendar::MsToNextDay(kTurn), Define::dayToMs);

    EXPECT_EQ(GameCalendar::MsToNextSeason(kTurn - 1), 1);
    EXPECT_EQ(GameCalendar::MsToNextSeason(kTurn), 28 * Define::dayToMs);
    EXPECT_EQ(GameCalendar::PassPatternIndex(kTurn - 1, 202301, 3), 0);
    EXPECT_EQ(GameCalendar::PassPatternIndex(kTurn, 202301, 3), 1);
    EXPECT_EQ(GameCalendar::PassPatternIndex(kTurn, 202303, 3), 0);
    EXPECT_EQ(GameCalendar::PassPatternIndex(kTurn, 202301, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, GameCalendarTest, testing::Values("UTC0", "EAST-14", "WEST12"));

}  // namespace
