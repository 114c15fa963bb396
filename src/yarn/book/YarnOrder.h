// The orders in which the lists show the yarn characters.
#pragma once

#include <vector>

#include "data/tables/YarnTables.h"

class YarnOrder {
public:
    using YarnSortDelegate = int (*)(const YarnData&);

    // The keys. A yarn that the player doesn't own has the level 0.
    static int RateAsceSort(const YarnData& yarn) { return static_cast<int>(yarn.rate); }
    static int RateDescSort(const YarnData& yarn) { return -RateAsceSort(yarn); }
    static int LevelAsceSort(const YarnData& yarn);
    static int LevelDescSort(const YarnData& yarn) { return -LevelAsceSort(yarn); }
    static int KindsSort(const YarnData& yarn) { return -static_cast<int>(yarn.kinds); }

    // The larger key comes first, and among equal keys the larger id.
    static void Sort(std::vector<YarnData>& yarns, YarnSortDelegate key);
};
