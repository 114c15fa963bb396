#pragma once

#include <span>

#include "data/tables/YarnTables.h"

// The sum of the active abilities, as the numbers that the stage rules read.
struct BuffEffect {
    float StageAddScore = 1;    // multiplies the stage score
    float StageAddTime = 0;     // seconds
    float RedWoolAddSpeed = 0;  // the fraction by which play points recharge sooner
    float YellowWoolAddSpeed = 0;
    float ComboAddTime = 1;    // multiplies the time that a combo adds
    float ComboGaugeSlow = 1;  // multiplies the speed at which the combo gauge runs out
    float ComboAddScore = 1;   // multiplies the combo score
    float StageItemBonus = 0;  // the chance of a free item use

    void Clear() { *this = {}; }
    void UpdateAbilityBuff(std::span<const AbilityData* const> abilitys);
};
