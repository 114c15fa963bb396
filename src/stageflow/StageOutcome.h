// How a stage ended: the numbers that its medals and its result popup are made of.
#pragma once

#include <cstdint>

#include "data/BuffEffect.h"
#include "data/RuleData.h"

struct StageOutcome {
    static constexpr int kHartCoinsForMedal = 3;

    int64_t playTime = 0;  // in milliseconds; only special and line stages keep one
    int maxCombo = 0;
    int finalPoint = 0;
    int maxPoint = 0;  // the target score
    int obtainHartCoin = 0;
    float remainingTime = 0;

    bool TimeMedal() const { return remainingTime > 0; }
    bool CoinMedal() const { return obtainHartCoin >= kHartCoinsForMedal; }
    bool ScoreMedal() const { return finalPoint >= maxPoint; }
    int MedalCount() const { return TimeMedal() + CoinMedal() + ScoreMedal(); }

    // Adds what the highest combo, the heart coins and the time left are worth to the points.
    void AddClearBonuses(const RuleData& rules, const BuffEffect& buff);
};
