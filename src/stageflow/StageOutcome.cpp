/*
 * Turns the results of a cleared stage into its final points.
 */
#include "stageflow/StageOutcome.h"

#include "data/Truncate.h"

// Call it once, as a second call would add and multiply again. With 1000 points, a combo worth 100
// at 1.5, 50 for coins and time, and a stage factor of 1.25: 1200 * 1.25 = 1500.
void StageOutcome::AddClearBonuses(const RuleData& rules, const BuffEffect& buff) {
    finalPoint += Truncate(static_cast<float>(rules.GetClearAddPoint_Combo(maxCombo)) * buff.ComboAddScore);
    finalPoint += rules.GetClearAddPoint_Hart(obtainHartCoin);
    finalPoint += rules.GetClearAddPoint_RemainTime(remainingTime);
    finalPoint = Truncate(static_cast<float>(finalPoint) * buff.StageAddScore);
}
