/*
 * Checks the stage rules that need no running client: the combo meter, the score with its medals,
 * and the friends' records with their parsing and sorting. Each test builds its values by hand and
 * compares exact results.
 */
#include <gmock/gmock.h>

#include "stageflow/StageOutcome.h"
#include "stageflow/bars/ComboMeter.h"
#include "stageflow/popups/StageFriendData.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// Compares the uuid alone, which is enough to check which entries are there and in what order.
auto Player(const char* uuid) {
    return Field(&StageFriendData::uuid, uuid);
}

TEST(ComboMeter, FillsItsSegmentsInTurnUpToTheComboTime) {
    const RuleData rules;
    ComboMeter combo(rules);
    combo.AddSegments(2);
    // Of two segments, one and a half remain: the first is full, the second half full, the third
    // empty, and the count is 1.
    combo.Pass(2.5f);
    EXPECT_EQ(combo.count, 1);
    EXPECT_THAT((std::array{combo.SegmentFill(0, combo.time), combo.SegmentFill(1, combo.time),
                            combo.SegmentFill(2, combo.time)}),
                ElementsAre(1, 0.5f, 0));

    // Three more segments would exceed the limit, so the time stops at comboTime.
    combo.AddSegments(3);
    EXPECT_EQ(combo.time, rules.comboTime);
}

TEST(ComboMeter, LastsAsLongAsItsLinesHaveEarned) {
    const RuleData rules;
    ComboMeter combo(rules);
    combo.count = 4;
    combo.AddLineTime(5);
    // The time earned lies between 1.64 and 1.66 seconds. The count stays whole until then and
    // drops to 0 together with the time.
    combo.Pass(1.64f);
    EXPECT_EQ(combo.count, 4);
    combo.Pass(0.02f);
    EXPECT_EQ(combo.count, 0);
    EXPECT_EQ(combo.time, 0);
}

TEST(StageOutcome, BonusesComeBeforeTheStageBuffAndCanWinTheScoreMedal) {
    StageOutcome outcome{.maxCombo = 7, .finalPoint = 1001, .maxPoint = 4096, .obtainHartCoin = 2, .remainingTime = 2};
    EXPECT_EQ(outcome.MedalCount(), 1);

    outcome.AddClearBonuses(RuleData(), {.StageAddScore = 1.5f, .ComboAddScore = 1.5f});
    // The exact product is 4096.5, so rounding down lands on maxPoint itself, and reaching it is
    // enough for the medal.
    EXPECT_EQ(outcome.finalPoint, 4096);  // (1001 + 700 * 1.5 + 600 + 80) * 1.5, rounded down
    EXPECT_EQ(outcome.MedalCount(), 2);
}

TEST(StageFriendData, SkipsMalformedEntries) {
    const std::vector<std::string> texts{
        "", "a", "b,1,2", "c,x,2,3", "d,1,2,3/y", "e,99999999999,2,3", "f,5,6,7/-1/20003"};
    const auto entries = StageFriendData::ParseAll(texts);
    ASSERT_THAT(entries, ElementsAre(Player("f")));
    EXPECT_THAT(entries[0].topStages, ElementsAre(7, 20003));
}

TEST(StageFriendData, RanksPointsDownwardTimesUpwardAndTiesByDate) {
    // The two entries with 900 are tied in both directions, and the smaller third value goes first
    // each time.
    std::vector<StageFriendData> entries{{"late", 900, 20}, {"high", 1200, 30}, {"early", 900, 10}};
    StageFriendData::Sort(entries, false);
    EXPECT_THAT(entries, ElementsAre(Player("high"), Player("early"), Player("late")));
    StageFriendData::Sort(entries, true);
    EXPECT_THAT(entries, ElementsAre(Player("early"), Player("late"), Player("high")));
}

}  // namespace
