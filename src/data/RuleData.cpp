/*
 * Evaluates the rule formulas for time limits, target scores and the rewards of lines and cleared
 * stages. The time limits start from GetStandTime, which estimates a drawing time from the cells
 * and lines of a picture; BaseTime then bends that estimate with the coefficients of a world. The
 * target score builds on the same base times, so a change to the estimate moves both limits and
 * targets.
 */
#include "data/RuleData.h"

#include <cmath>

#include "data/DataHost.h"
#include "data/Truncate.h"

namespace PuzzleData {
namespace {

// The stand time is fitted to a picture of this many line cells, whose lines have this length.
constexpr int kStandardPixels = 94;
constexpr float kStandardLineLength = 4.5f;
constexpr float kSizeDamping = 62;
constexpr float kSmallPictureDrawTime = 0.9997399f;

// With the default coefficients, 94 cells and a stand time of 27.09 give 8.928 * 7.82 - 45.04,
// about 24.8 before truncation.
int BaseTime(const FrameData& picture, float x1, float x2, float x3, float x4, float x5, float x6) {
    const auto [pixels, basePlayTime] = RuleData::GetStandTime(picture);
    return Truncate((x1 + x2 * pixels) * std::sqrt(x3 * basePlayTime + x4) - (x5 + x6 * pixels));
}

}  // namespace

// Grows with the square of the line's length and shrinks slowly with the combo. By default, 10
// cells at combo 4 earn 3 + 1 - 0.1 = 3.9.
float RuleData::GetComboAdd_ComboTime(int drawCount, int comboCount) const {
    return comboAddTime_x1 * (drawCount * drawCount) + comboAddTime_x2 -
           comboAddTime_x3 * std::sqrt(comboAddTime_x4 * comboCount);
}

// A higher combo raises the part that depends on length and lowers the fixed part. By default, 10
// cells at combo 50 earn 2.2 + 0.4 = 2.6.
float RuleData::GetComboAdd_PlayTime(int drawCount, int comboCount) const {
    return (drawLine_addTime_x1 + drawLine_addTime_x2 * comboCount) * (drawCount * drawCount) +
           (drawLine_addTime_x3 - drawLine_addTime_x4 * comboCount);
}

int RuleData::GetDrawPoint(int drawCount) const {
    return Truncate(drawLine_addPoint_x * drawCount);
}

RuleData::StandTime RuleData::GetStandTime(const FrameData& picture) {
    const int pixels = picture.LineCellCount();
    if (pixels == 0) return {0, NAN};  // which makes every base time 0

    const int lineCount = picture.AllLineCount();
    // This and the next division are whole-number divisions, and the results depend on it: 94
    // cells in 20 lines have the average length 4, and the size class steps from 0 to 1 at exactly
    // 94 cells.
    const int averageLength = pixels / lineCount;
    const int sizeClass = pixels / kStandardPixels;
    const float sizeFactor = static_cast<float>(sizeClass) * sizeClass / kSizeDamping + kSmallPictureDrawTime;
    const float averageDrawTime = averageLength / kStandardLineLength * sizeFactor;
    // For 94 cells in 20 lines the average draw time is about 0.903, so the result is 1.5 * 18.06,
    // about 27.09.
    return {pixels, (static_cast<float>(kStandardPixels) / pixels + 0.5f) * (averageDrawTime * lineCount)};
}

int RuleData::GetPuzzleWorldBaseTime(const FrameData& picture) const {
    return BaseTime(picture, playTime_x1, playTime_x2, playTime_x3, playTime_x4, playTime_x5, playTime_x6);
}

int RuleData::GetItemWorldBaseTime(const FrameData& picture) const {
    return BaseTime(picture, playTime_iw_x1, playTime_iw_x2, playTime_iw_x3, playTime_iw_x4, playTime_iw_x5,
                    playTime_iw_x6);
}

float RuleData::GetPuzzleWorldGameTime(const FrameData& picture) const {
    return DataHost::Current().StageAddTime() + GetPuzzleWorldBaseTime(picture);
}

float RuleData::GetItemWorldGameTime(const FrameData& picture) const {
    return DataHost::Current().StageAddTime() + GetItemWorldBaseTime(picture);
}

int RuleData::GetFinalTargetScore(const FrameData& picture) const {
    return GetFinalTargetScore(picture, DataHost::Current().SelectedWorld().value_or(World::Line));
}

// Uses the base time without the player's bonus, so the bonus does not raise the target. In the
// line world the time stays 0: 94 cells in 20 lines then give 1.2 * (2100 + 940 + 1400) = 5328 by
// default.
int RuleData::GetFinalTargetScore(const FrameData& picture, World world) const {
    int time = 0;
    if (world == World::Speed) time = GetPuzzleWorldBaseTime(picture);
    if (world == World::Item) time = GetItemWorldBaseTime(picture);

    const float linePoints =
        ts_pixel_x * picture.LineCellCount() + ts_lineCount_x1 * picture.AllLineCount() * ts_lineCount_x2;
    return Truncate(ts_finalRate_x * (ts_hartcoin_x + (linePoints + ts_playTime_x * time)));
}

int RuleData::GetClearAddPoint_Combo(int maxCombo) const {
    return Truncate(cap_combo_x * maxCombo);
}

int RuleData::GetClearAddPoint_Hart(int obtainHartCoin) const {
    return Truncate(cap_hart_x * obtainHartCoin);
}

int RuleData::GetClearAddPoint_RemainTime(float remainingTime) const {
    return Truncate(cap_remainTime_x * remainingTime);
}

}  // namespace PuzzleData
