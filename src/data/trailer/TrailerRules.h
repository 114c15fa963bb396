// The arithmetic of the weekly tally, the furniture boxes and the combine, on which client and servers must agree.
#pragma once

#include <array>
#include <cstdint>

class TrailerRules {
public:
    static constexpr int kRateCount = 5;
    static constexpr int kNoRate = -1;

    // The reward shop's entries are this thousand of the shop table, a hundred for each rate.
    static constexpr int kRewardShelf = 57;
    static constexpr int kFirstLimitedBox = 40121;
    static constexpr int kFirstRateBox = 40201;

    // How a request says what it pays with.
    enum PriceType : int { kPayVorava, kPayBeads, kPayAd };
    // What a request to decorate applies.
    enum DecorateType : int { kApplyColor, kApplyBackground };

    struct BoxCost {
        int vorava;
        int beads;
    };

    struct Chance {
        int rate;
        int percent;
    };

    // A week ends with the tally, on Sunday at 20:00 UTC.
    static int WeekOf(int64_t serverMs);
    static int64_t MsToNextTally(int64_t serverMs);

    static int RateOfScore(int totalScore);
    static int RateOfReward(int shopId) { return shopId % 1000 / 100; }

    // The place of a box among the five that start at `firstId`, or kNoRate.
    static int RateOfBox(int id, int firstId);
    static BoxCost GetBoxOpenCost(int boxId);

    // The lower and the higher result of combining pieces of these rates.
    static std::array<Chance, 2> CombineChances(std::array<int, 3> rates);
};
