#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/ItemID.h"
#include "data/tables/FurnitureTables.h"
#include "data/tables/YarnTables.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

class Image;

using YarnKindsComparer = std::equal_to<YarnKinds>;
using YarnRateComparer = std::equal_to<YarnRate>;

// Small conversions and texts of this game that many screens share.
class TKUtility {
public:
    // A price in either currency.
    struct ChapterPrice {
        int vorava = 0;
        int beads = 0;

        bool operator==(const ChapterPrice&) const = default;
    };

    static int YarnRateToIndex(YarnRate rate) { return static_cast<int>(rate); }
    static int YarnKindsToIndex(YarnKinds kinds) { return static_cast<int>(kinds); }
    static int FurnitureRateToIndex(FurnitureRate rate) { return static_cast<int>(rate); }
    static int ItemToInt(ItemID id) { return id; }

    // A real character, which the stand-in at the end of the range is not.
    static bool CheckYarnItem(int id) { return id >= ItemID::YarnBegin && id < ItemID::YarnEnd; }
    static std::string YarnFullName(int id);
    // A full name without its first word.
    static std::string YarnBasicName(std::string_view fullName);
    // How many it can unlock; 0 for an unknown yarn.
    static int GetYarnDialogueNum(int id);
    static int GetYarnEmoticonNum(int id);
    static int ConvertFavorabilityLv(int favorability);

    static std::string GetAbilityDesc(const AbilityData& ability);
    // "5%", or the time that an item takes to make.
    static std::string GetAbilitySimpleValue(const AbilityData& ability);
    // The same, with the number of items made.
    static std::string GetAbilityValue(const AbilityData& ability);

    // "2026-03-14", in the device's time zone.
    static std::string GetLocalDate(int64_t unixMs);
    // The date and time in the device's time zone.
    static std::string GetLocalizationTimeString(int64_t unixMs);
    // "mm:ss", without the hours.
    static std::string GetMsToTimeString(int64_t ms);

    // A stage's number within its world.
    static int StageIdToCount(int stageId);
    // In percent of all stages.
    static float GetStageProgress(int speedStageId, int itemStageId, int lineStageId, int specialCount);
    static ChapterPrice GetChapterOpenItem(int chapterIdx);

    // Gives the image its sprite's own size, or shrinks it into the box.
    static void ClampImageSize(Image* image, Vec2 box);
    static Wait WaitForSeconds(float seconds) { return Seconds(seconds); }
};
