/*
 * Checks the ticking of timer events on the virtual clock and the conversion of fourteen-digit
 * dates to milliseconds. Timers advance only while the test runs frames, so the counts are exact.
 */
#include "state/TimerManager.h"
#include "tests/support/EngineTest.h"

namespace {

using TimerManagerTest = EngineTest;

int64_t MillisecondsOf(std::string_view text) {
    return TimerManager::GetMillisecondsByDateTime(TimerManager::YYYYMMDDHHMMSSToDateTime(text));
}

TEST_F(TimerManagerTest, TicksUntilTheOwnerGoesOrTheEventIsRemoved) {
    TimerManager& timers = TimerManager::Instance();
    Node* page = Scenes::Active().AddChild("page");
    int owned = 0;
    int removed = 0;
    int minutes = 0;
    timers.AddTimerEvent(E_TimeInterval::SECOND, [&] { ++owned; }, page);
    const Subscription event = timers.AddTimerEvent(E_TimeInterval::SECOND, [&] { ++removed; }, nullptr);
    timers.AddTimerEvent(E_TimeInterval::MIN, [&] { ++minutes; }, nullptr);

    // Three ticks fit into 2.5 seconds because the first does not wait for a full second. The
    // minute event does wait: it has not come after 58.5 seconds, but has after 60.5.
    RunFor(2.5f);
    page->Destroy();
    timers.RemoveTimerEvent(event);
    RunFor(56);
    EXPECT_EQ(owned, 3);
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(minutes, 0);
    RunFor(2);
    EXPECT_EQ(minutes, 1);
}

TEST_F(TimerManagerTest, BannerDatesAreInUtcPlusNineAndABadOneHasNoServerTime) {
    EXPECT_EQ(MillisecondsOf("19700101090000"), 0);
    EXPECT_EQ(MillisecondsOf("20220920093000"), 1'663'633'800'000);
    // The first moment of year 1 in UTC, nine hours into that day by the local date. One second
    // less, as in the last check, is out of range.
    EXPECT_EQ(MillisecondsOf("00010101090000"), -62'135'596'800'000);

    for (const char* bad : {"20221320093000", "20220230093000", "20220920240000", "2022-9-2009300", ""}) {
        EXPECT_THROW(MillisecondsOf(bad), std::out_of_range) << bad;
        // Takes the error that each bad text logs, since one left behind would fail the test.
        EXPECT_EQ(TakeLoggedErrors().size(), 1U);
    }
    EXPECT_THROW(MillisecondsOf("00010101085959"), std::out_of_range);
}

}  // namespace
