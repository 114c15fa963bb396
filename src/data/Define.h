// The constants of the game. Two-dimensional tables are indexed [row][column].
#pragma once

#include <array>
#include <cstdint>

#include "data/ItemID.h"
#include "data/tables/DataAssets.h"
#include "data/tables/FurnitureTables.h"

// Gathers the game's tuning values as compile-time constants, which need no instance and can be
// used in constant expressions. Related lists are matched by position, so they have to grow or
// shrink together. The exception to compile time is defineData, which SetDefineData fills while
// the program runs. The four accessors after it read it on each call, so until it is set they
// return the defaults of DefineData.
class Define {
    // A list with too many entries does not compile, but entries left out are silently
    // value-initialised, to 0 for numbers. Raising Rows or Columns without adding the values
    // therefore goes unnoticed.
    template <class T, size_t Rows, size_t Columns>
    using Table = std::array<std::array<T, Columns>, Rows>;

public:
    // Time
    static constexpr int64_t secondToMs = 1000;
    // The units are 64-bit so that products with them stay 64-bit too. A week is 604,800,000 ms,
    // and four weeks, 2,419,200,000 ms, would no longer fit a 32-bit int.
    static constexpr int64_t minToMs = 60 * secondToMs;
    static constexpr int64_t hourToMs = 60 * minToMs;
    static constexpr int64_t dayToMs = 24 * hourToMs;
    static constexpr int64_t weekToMs = 7 * dayToMs;
    // 4,800,000,000 ticks * 100 ns = 480 s, which is 8 minutes. The unit differs from the
    // constants above: one millisecond is 10,000 ticks.
    static constexpr int64_t min8Tick = 4'800'000'000;  // in ticks of 100 ns
    static constexpr float waitForSeconds_1 = 1;

    // Global stage numbers
    static constexpr int bigStageStartIdx = 7000;
    // The starts ascend, so a global number is classed by comparing it with the highest start
    // first: 12345 is below 20000 but not below 10000, which makes it an item stage.
    static constexpr int itemStageStartIdx = 10000;
    static constexpr int lineStageStartIdx = 20000;
    static constexpr int GrandprixStageId = 30000;
    static constexpr int kStagesPerChapter = 20;
    static constexpr int kBigStagesPerFile = 4;
    static constexpr int bigStageOpenIdx1 = 9;
    static constexpr int bigStageOpenIdx2 = 19;

    // Play
    static constexpr int LimitP20Length = 10;
    static constexpr int buyTime_need_Beads = 6;
    static constexpr int buyAutoDraw_need_Beads = 6;
    static constexpr int hint_need_Beads = 6;
    static constexpr int hint_useable_count = 9;

    // Season pass, friends and player-made stages
    static constexpr int passSectionExp = 100;
    static constexpr int maxFriendCount = 20;
    static constexpr int GRANDPRIX_SEASON_VALUE = 4;
    static constexpr int GrandprixSelectionCount = 12;
    static constexpr int myGallery_MaxCount = 120;
    static constexpr int COLOR_RENTAL_MAXCOUNT = 3;
    static constexpr int COLOR_RENTAL_COST_BEADS = 30;
    static constexpr const char* key_gallery_sortingType = "gallery_sorting_type";
    static constexpr const char* key_showroom_sortingType = "showroom_sorting_type";

    // Ads
    static constexpr std::array adViewMaxCount{3, 15, 15, 5};  // by ad id
    static constexpr int adCountStartId = 10;                  // earlier stages of a world count towards no ad cycle
    static constexpr int popADCycle = 5;
    static constexpr int rouletteAdViewMaxCount = 2;
    static constexpr const char* AD_KEY_BANNER_COMMON = "banner";
    static constexpr const char* AD_KEY_POPUP_COMMON = "popup";
    static constexpr const char* AD_KEY_REWARD_YARN = "reward_yarn";
    static constexpr const char* AD_KEY_REWARD_USER_STAGE = "reward_user_stage";
    static constexpr const char* AD_KEY_REWARD_ITEM_CHARGE = "reward_item_charge";
    static constexpr const char* AD_KEY_REWARD_STAGE_PLAY = "reward_stage_play";
    static constexpr const char* AD_KEY_REWARD_FURNITURE = "reward_furniture";
    static constexpr const char* AD_KEY_REWARD_CAMPER_RESULT = "reward_camper_result";
    static constexpr const char* AD_KEY_REWARD_STORE_ITEM = "reward_store_item";

    static inline DefineData defineData;
    // Copies the data, so later changes to the argument are not seen until the next call. The copy
    // is shared by the whole program and has no lock.
    static void SetDefineData(const DefineData& data) { defineData = data; }
    static int DoublePointCycle() { return defineData.doublePointCycle; }
    static int DoublePointMaxCount() { return defineData.doublePointMaxCount; }
    static int TimeoverAdCycle() { return defineData.adTimeoutInterval; }
    static int TimeoverAdMaxCount() { return defineData.adTimeoutLimit; }

    // Yarn characters
    static constexpr int maxYarnLevel = 3;
    // [rarity][level - 1]
    static constexpr Table<int64_t, 5, 2> yarnNeedExp{{{350, 450}, {450, 650}, {650, 850}, {850, 1100}, {1300, 1600}}};
    // Type and length are deduced from the list: adding a value changes size(), and mixing types,
    // such as 50 and 30.0f, does not compile.
    static constexpr std::array expPotionExp{50, 200, 30, 150};
    static constexpr std::array potionGiftPoint{25, 50, 25, 75};
    // [level - 1][price]
    static constexpr Table<KeyToIntegerValue, 2, 2> collectionUpgradePrice{{
        {{{ItemID::Vorava, 10000}, {ItemID::RedFuzzet, 5}}},
        {{{ItemID::Vorava, 30000}, {ItemID::RedFuzzet, 10}}},
    }};
    static constexpr std::array yarnDialogueNum{2, 2, 3, 4, 5};  // by rarity
    static constexpr std::array yarnEmoticonNum{1, 2, 3, 4, 5};

    // Favorability
    static constexpr int giftFavorability = 2;
    static constexpr int spGiftFavorability = 5;
    static constexpr int maxGiftCount = 3;
    static constexpr int Max_Favorability = 100;
    static constexpr int Need_Point_Gift = 100;
    static constexpr int Need_Point_SpecialGift = 150;
    // Ascending lower bounds, with as many entries as Favorability_Bonus and Max_Favorability as
    // the last. A favorability of 30 has passed 25 but not 45, which is index 2, where the bonus
    // list has 1.2.
    static constexpr std::array favorabilityLvBoundary{0, 10, 25, 45, 70, 100};
    static constexpr std::array Favorability_Bonus{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};

    // Animation names
    static constexpr const char* box_ani_start = "01_start";
    static constexpr const char* box_ani_loop = "02_loop";
    static constexpr const char* box_ani_opendelay = "03_opendelay";
    static constexpr const char* box_ani_open = "04_open";
    static constexpr const char* box_ani_openloop = "05_openloop";
    static constexpr const char* box_ani_shoploop = "06_shoploop";
    static constexpr const char* yarn_ani_base = "01_base";
    static constexpr const char* yarn_ani_clear = "02_clear";
    static constexpr const char* yarn_ani_open = "03_open";

    // Trailer
    static constexpr Vector2IntData Trailer_TileRatio{2, 1};
    static constexpr float Trailer_Pixel_Ratio = 0.125f;
    static constexpr Vector2IntData Trailer_StartSize{9, 9};
    static constexpr int Trailer_Start_Extend = 9;
    // Equals the length of Trailer_Extend_NeedPoints and Trailer_Extend_Cost_Beads. Raising it
    // alone would let an index run past the end of both.
    static constexpr int Trailer_Max_Extend_Count = 12;
    static constexpr int Trailer_StartWallHeight = 10;
    // One less than Trailer_MaxCount, as the first trailer is not an added one, and equal to the
    // length of Trailer_AddCaravan_Cost.
    static constexpr int Trailer_AddCaravan_MaxCount = 3;
    static constexpr int Trailer_MaxCount = 4;
    // by GridType
    static constexpr std::array Trailer_Layers{"WallFill",    "FloorFill",   "WallNormal",
                                               "FloorBottom", "FloorNormal", "FloorTop"};
    static constexpr std::array Trailer_Extend_NeedPoints{1000, 1500, 2000, 2500, 3000, 3500,
                                                          4000, 4750, 5500, 6250, 7000, 7750};
    // Goes by the same index as Trailer_Extend_NeedPoints: the third extension, index 2, has 2000
    // points and 30 beads.
    static constexpr std::array Trailer_Extend_Cost_Beads{10, 20, 30, 50, 75, 100, 125, 150, 180, 220, 260, 300};
    static constexpr std::array Trailer_Rate_NeedPoint{1500, 4000, 8000, 13500, 20000};
    static constexpr std::array Trailer_FurnitureBox_Cost_Vorava{1500, 3000, 4500, 6000, 8000};
    // Matches Trailer_FurnitureBox_Cost_Vorava entry by entry, so one index gives the price in
    // either currency: 1500 Vorava or 10 Beads at index 0.
    static constexpr std::array Trailer_FurnitureBox_Cost_Beads{10, 20, 32, 45, 60};
    static constexpr std::array Trailer_Color_Cost_Beads{50, 50, 50, 50, 50, 50};
    static constexpr int Trailer_Background_Cost_Beads = 20;
    // Each entry pairs what is paid with how much. None and AD2 have -1 in place of an amount, so
    // the key must be checked before the value is used as a price: subtracting -1 would add one.
    static constexpr std::array<KeyToValue<ItemID, int>, 6> Trailer_Background_Cost{{
        {ItemID::None, -1},
        {ItemID::AD2, -1},
        {ItemID::Vorava, 30000},
        {ItemID::Beads, 200},
        {ItemID::Beads, 200},
        {ItemID::Vorava, 30000},
    }};
    static constexpr std::array Trailer_AddCaravan_Cost{200, 400, 400};

    // Furniture
    static constexpr int furnitureStartIdx = 120000;
    // The last number of the range and not one past it, so a test against it needs <=. The range
    // holds 20,000 ids.
    static constexpr int kFurnitureEndIdx = 139999;
    static constexpr int FurnitureBox_Need_ClearCount = 5;
    static constexpr int FurnitureBox_AdViewMaxCount = 2;
    static constexpr int FurnitureBox_AdViewReward = 5;
    // Also the beginning of the two names below, so a test for this prefix alone matches all three
    // kinds of sprite.
    static constexpr const char* Furniture_Sprite_Name = "Furniture_";
    static constexpr const char* Furniture_RightWallSprite_Name = "Furniture_RightWall_";
    static constexpr const char* Furniture_IconSprite_Name = "Furniture_Icon_";
    static constexpr int Furniture_PhotoFrame_ID = 120075;
    static constexpr float Furniture_Set_Bouns_Percent = 1.2f;
    // [the yarn's rarity][bonus column]
    static constexpr Table<float, 5, 4> Furniture_Yarn_Bouns_Value{{
        {0.0f, 1.1f, 0.9f, 0.0f},
        {1.2f, 1.1f, 0.9f, 0.8f},
        {1.3f, 1.15f, 0.85f, 0.7f},
        {1.4f, 1.2f, 0.8f, 0.6f},
        {1.5f, 1.3f, 0.7f, 0.5f},
    }};
    // Each entry is 200 * (row + 1) * (column + 1): row 2, column 3 gives 200 * 3 * 4 = 2400.
    static constexpr Table<int, 5, 4> Yarn_Feel_Value{{
        {200, 400, 600, 800},
        {400, 800, 1200, 1600},
        {600, 1200, 1800, 2400},
        {800, 1600, 2400, 3200},
        {1000, 2000, 3000, 4000},
    }};
    static constexpr std::array Furniture_Shop_Price{20, 35, 52, 75, 100};
    // Neither column can be derived from the other, since a pair need not add up to 100: {40, 55}
    // makes 95.
    static constexpr Table<int, 13, 2> Furniture_Combine_Value{{{70, 30},
                                                                {60, 40},
                                                                {40, 55},
                                                                {70, 30},
                                                                {60, 40},
                                                                {40, 55},
                                                                {70, 30},
                                                                {60, 40},
                                                                {40, 55},
                                                                {70, 30},
                                                                {60, 40},
                                                                {40, 60},
                                                                {100, 0}}};
    static constexpr int Furniture_Combine_Vorava = 2000;
    static constexpr int Furniture_Combine_Beads = 20;
};
