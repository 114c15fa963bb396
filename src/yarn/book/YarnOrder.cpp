/*
 * Sorts yarns by one integer key, with the level key taken from the player's yarns.
 */
#include "yarn/book/YarnOrder.h"

#include <algorithm>

#include "state/yarn/PlayerYarns.h"

int YarnOrder::LevelAsceSort(const YarnData& yarn) {
    const auto owned = PlayerYarns::TryGetUserYarn(yarn.id);
    return owned ? owned->level : 0;
}

void YarnOrder::Sort(std::vector<YarnData>& yarns, YarnSortDelegate key) {
    // Pairs compare by key and then by id, so in descending order (3, 12) precedes (3, 7), and
    // that precedes (2, 40).
    std::ranges::sort(yarns, std::greater(), [key](const YarnData& yarn) { return std::pair(key(yarn), yarn.id); });
}
