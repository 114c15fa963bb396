#include "data/trailer/TrailerRules.h"

#include "data/Define.h"
#include "data/ItemID.h"

namespace {

constexpr int64_t kDayMs = 24 * int64_t{Define::hourToMs};
constexpr int64_t kWeekMs = 7 * kDayMs;
// The epoch fell on a Thursday, and the weeks are those of UTC+4.
constexpr int64_t kEpochInWeekMs = 3 * kDayMs + 4 * int64_t{Define::hourToMs};

}  // namespace

int TrailerRules::WeekOf(int64_t serverMs) {
    return static_cast<int>((serverMs + kEpochInWeekMs) / kWeekMs);
}

int64_t TrailerRules::MsToNextTally(int64_t serverMs) {
    // Nothing is left at the tally's own moment; the next week begins just after it.
    return (kWeekMs - (serverMs + kEpochInWeekMs) % kWeekMs) % kWeekMs;
}

int TrailerRules::RateOfScore(int totalScore) {
    const auto& thresholds = Define::Trailer_Rate_NeedPoint;
    return static_cast<int>(std::ranges::upper_bound(thresholds, totalScore) - thresholds.begin()) - 1;
}

int TrailerRules::RateOfBox(int id, int firstId) {
    return id >= firstId && id < firstId + kRateCount ? id - firstId : kNoRate;
}

TrailerRules::BoxCost TrailerRules::GetBoxOpenCost(int boxId) {
    const int rate = std::max(RateOfBox(boxId, ItemID::FurnitureBox1), 0);
    return {Define::Trailer_FurnitureBox_Cost_Vorava[rate], Define::Trailer_FurnitureBox_Cost_Beads[rate]};
}

std::array<TrailerRules::Chance, 2> TrailerRules::CombineChances(std::array<int, 3> rates) {
    const int sum = rates[0] + rates[1] + rates[2];
    const auto& [lower, higher] = Define::Furniture_Combine_Value.at(sum);
    const int lowerRate = sum / static_cast<int>(rates.size());
    return {{{lowerRate, lower}, {lowerRate + 1, higher}}};
}
