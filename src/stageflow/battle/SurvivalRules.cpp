/*
 * Looks up thresholds and line counts in DataMgr's tables, keeping no state.
 */
#include "stageflow/battle/SurvivalRules.h"

#include <algorithm>
#include <array>

#include "data/DataMgr.h"

namespace {

constexpr std::array kLastRankOfColumn{3, 8, 15, 20};

}  // namespace

SurvivalRules::Standing SurvivalRules::StandingOf(int rank, int round) {
    if (rank == 1) return Standing::Winner;
    // Passing ranks are inclusive: with 15 places, rank 15 is safe and 16 in danger.
    return round == kLastRound || rank <= DataMgr::playUserCounts.at(round) ? Standing::Safe : Standing::Danger;
}

int SurvivalRules::NextStackLevel(int stackIndex, int stack) {
    // The threshold must be exceeded, not just reached.
    const bool rises = stackIndex < DataMgr::maxStackLevelIdx && stack > DataMgr::stackTable.at(stackIndex);
    return rises ? stackIndex + 1 : stackIndex;
}

int SurvivalRules::QuestLinesOfBell(int stackIndex, int rank) {
    // Finds the first column whose last rank is not below this one: 8 gives column 1, 9 gives
    // column 2. Ranks past 20 get nothing.
    const auto column = std::ranges::lower_bound(kLastRankOfColumn, rank);
    return column == kLastRankOfColumn.end() ? 0
                                             : DataMgr::seedTable.at(stackIndex)[column - kLastRankOfColumn.begin()];
}

int SurvivalRules::QuestLinesOfReturn(int stackIndex) {
    return DataMgr::seedTable.at(stackIndex)[1];
}

int SurvivalRules::AutoLinesOfCombo(int combo) {
    if (combo < 1) return 0;
    // Combos 2 and 3 share entry 1; long ones use the last entry.
    return DataMgr::comboToAutoCount[std::min<size_t>(combo / 2, DataMgr::comboToAutoCount.size() - 1)];
}
