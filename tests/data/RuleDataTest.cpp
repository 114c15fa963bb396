/*
 * Checks the score and time formulas of RuleData against worked-out numbers. Lines builds pictures
 * in which only the number and length of lines matter, and the last test covers conversions to int
 * at the edges of the range.
 */
#include <climits>

#include <gtest/gtest.h>

#include "data/RuleData.h"

namespace {

FrameData Lines(size_t count, size_t length) {
    FrameData picture;
    picture.lineDatas.assign(count, {{}, RecordArray<int16_t>(length)});
    return picture;
}

TEST(RuleData, ALineEarnsPointsAndTime) {
    EXPECT_EQ(RuleData().GetDrawPoint(7), 70);
    EXPECT_FLOAT_EQ(RuleData().GetComboAdd_ComboTime(5, 4), 1.65f);
    EXPECT_FLOAT_EQ(RuleData().GetComboAdd_PlayTime(5, 0), 1);
    EXPECT_FLOAT_EQ(RuleData().GetComboAdd_PlayTime(5, 100), 0.9f);
}

TEST(RuleData, TimeAndTargetFollowThePictureAndTheWorld) {
    const RuleData rules{.playTime_iw_x5 = 20};
    const FrameData picture = Lines(10, 6);
    EXPECT_NEAR(RuleData::GetStandTime(picture).basePlayTime, 27.548f, 0.001f);
    EXPECT_NEAR(RuleData::GetStandTime(Lines(50, 5)).basePlayTime, 51.794f, 0.001f);
    // The 27.548 seconds above are cut to 27, not rounded to 28.
    EXPECT_EQ(rules.GetPuzzleWorldBaseTime(picture), 27);
    EXPECT_EQ(rules.GetItemWorldBaseTime(picture), 37);
    EXPECT_EQ(rules.GetFinalTargetScore(picture, World::Speed), 4404);
    EXPECT_EQ(rules.GetFinalTargetScore(picture, World::Item), 4524);
    EXPECT_EQ(rules.GetFinalTargetScore(picture, World::Line), 4080);
}

TEST(RuleData, TruncationIsDefinedForEveryValue) {
    EXPECT_EQ(RuleData().GetPuzzleWorldBaseTime({}), 0);
    // Truncation goes towards zero: -2.7 becomes -2, where flooring would give -3.
    EXPECT_EQ(RuleData{.cap_remainTime_x = 1}.GetClearAddPoint_RemainTime(-2.7f), -2);
    // As a float, INT_MAX rounds up to 2^31, and casting that back to int is undefined, so results
    // have to stop at the limits.
    EXPECT_EQ(RuleData().GetClearAddPoint_Combo(INT_MAX), INT_MAX);
    EXPECT_EQ(RuleData().GetClearAddPoint_Hart(INT_MIN), INT_MIN);
}

}  // namespace
