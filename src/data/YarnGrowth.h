// The arithmetic of potions and gifts, on which the client and the servers must agree.
#pragma once

#include <cstdint>

#include "data/tables/YarnTables.h"

class YarnGrowth {
public:
    // The `type` of a YarnFavorability message.
    enum FavorabilitySource { MainYarnTouch, TrailerTouch, Gifts };

    // Where a total of experience leads.
    struct Progress {
        int level = 1;
        int64_t exp = 0;   // within the level
        int64_t need = 0;  // what the level takes; 0 for the last one
        float levels = 0;  // gained since level 1, with the fraction of the next
    };

    static Progress ProgressOf(YarnRate rate, int64_t totalExp);
    // In Vorava. Experience beyond the last level is free.
    static int ExpPrice(YarnRate rate, int64_t totalExp, int64_t addExp);

    // Whether it makes an item or a box as time passes.
    static bool MakesItems(const AbilityData* ability);

    // What a potion counts towards a gift; 0 for an id that has no value.
    static int GiftPoints(int potionId);
    // What a gift adds to a yarn's favorability; 0 for any other item.
    static int FavorabilityOf(int giftId);
};
