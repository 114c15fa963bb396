/*
 * Turns ids, amounts and times into the texts and numbers that the screens show, and fits images
 * into a box. Names and sentence patterns come from DataMgr's string tables, with keys built from
 * the id or chosen by the ability type. Nothing is kept between calls, so results follow the
 * current language and tables.
 */
#include "data/TKUtility.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "data/DataMgr.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Format.h"
#include "engine/widgets/Image.h"

namespace {

std::string ItemName(int id) {
    return DataMgr::GetString(Format("_item_{0}", id));
}

// Picks a value by the yarn's rate, not by its id. An unknown yarn gives 0, and a rate index
// outside the five entries throws.
int ByRate(const std::array<int, 5>& table, int yarnId) {
    const YarnData* yarn = DataMgr::GetYarnData(yarnId);
    return yarn ? table.at(TKUtility::YarnRateToIndex(yarn->rate)) : 0;
}

// The C library counts tm_year from here, and tm_mon from 0, hence the corrections where dates are
// formatted.
constexpr int kFirstYear = 1900;

std::tm LocalTimeOf(int64_t unixMs) {
    const std::time_t seconds = unixMs / Define::secondToMs;
    std::tm local{};
    // Fills a struct of the caller's, unlike localtime, whose shared result another call could
    // overwrite.
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

// Vietnamese puts the name before the subname; the other languages have it the other way round.
std::string TKUtility::YarnFullName(int id) {
    const std::string name = DataMgr::GetString(Format("_yarn_name_{0}", id));
    const std::string subname = DataMgr::GetString(Format("_yarn_subname_{0}", id));
    return DataMgr::GetLngIdx() == Language::Vietnamese ? name + " " + subname : subname + " " + name;
}

// Drops everything up to the first blank: "Soft Blue Wool" becomes "Blue Wool". A name without a
// blank is returned whole.
std::string TKUtility::YarnBasicName(std::string_view fullName) {
    const size_t blank = fullName.find(' ');
    return std::string(blank == std::string_view::npos ? fullName : fullName.substr(blank + 1));
}

int TKUtility::GetYarnDialogueNum(int id) {
    return ByRate(Define::yarnDialogueNum, id);
}

int TKUtility::GetYarnEmoticonNum(int id) {
    return ByRate(Define::yarnEmoticonNum, id);
}

// Counts the boundaries that are reached, where an equal value counts as reached, and takes one
// off. With boundaries 0, 10 and 30, a value of 10 reaches two and gives level 1. Values below the
// first boundary give 0. The boundaries must be in ascending order.
int TKUtility::ConvertFavorabilityLv(int favorability) {
    const auto& boundaries = Define::favorabilityLvBoundary;
    const auto reached = std::ranges::upper_bound(boundaries, favorability) - boundaries.begin();
    return std::max(static_cast<int>(reached) - 1, 0);
}

std::string TKUtility::GetAbilityDesc(const AbilityData& ability) {
    switch (ability.abilityType) {
        case AbilityType::CreateItem:
            return Format(DataMgr::GetString("_ability_desc_createitem"), ItemName(ability.itemId));
        case AbilityType::BonusItem: return DataMgr::GetString("_ability_desc_bonusitem");
        case AbilityType::BonusScore: return DataMgr::GetString("_ability_decs_bonusscore");
        case AbilityType::WoolSpeed:
            return Format(DataMgr::GetString("_ability_desc_woolspeed"), ItemName(ability.itemId));
        case AbilityType::StageTime: return DataMgr::GetString("_ability_desc_stagetime");
        case AbilityType::ComboSlow: return DataMgr::GetString("_ability_desc_comboslow");
        case AbilityType::ComboBonus: return DataMgr::GetString("_ability_desc_combobonus");
        // Types without a sentence, such as CreateBox and ComboTime, get an empty text.
        default: return {};
    }
}

// The value alone: a time for CreateItem, a percentage for the others. The percentage comes from
// bonusPercent for items and boxes and from bonusModification for the rest, so a new type has to
// be put in the right group.
std::string TKUtility::GetAbilitySimpleValue(const AbilityData& ability) {
    switch (ability.abilityType) {
        case AbilityType::CreateItem: return DataMgr::GetMilliSecondToTimeString(ability.timeMs);
        case AbilityType::BonusItem:
        case AbilityType::CreateBox: return Format("{0}%", ability.bonusPercent);
        case AbilityType::BonusScore:
        case AbilityType::WoolSpeed:
        case AbilityType::StageTime:
        case AbilityType::ComboTime:
        case AbilityType::ComboSlow:
        case AbilityType::ComboBonus: return Format("{0}%", ability.bonusModification);
    }
    return {};
}

// CreateItem also needs the number of items made, so its time is set into a longer pattern; other
// types pass through unchanged.
std::string TKUtility::GetAbilityValue(const AbilityData& ability) {
    const std::string value = GetAbilitySimpleValue(ability);
    if (ability.abilityType != AbilityType::CreateItem) return value;
    return Format(DataMgr::GetString("_create_item_value"), ability.itemCount, value);
}

std::string TKUtility::GetLocalDate(int64_t unixMs) {
    const std::tm local = LocalTimeOf(unixMs);
    return Format("{0}-{1:D2}-{2:D2}", local.tm_year + kFirstYear, local.tm_mon + 1, local.tm_mday);
}

std::string TKUtility::GetLocalizationTimeString(int64_t unixMs) {
    const std::tm local = LocalTimeOf(unixMs);
    return Format(DataMgr::GetString("_date"), local.tm_year + kFirstYear, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
}

// Minutes and seconds only. Whole hours drop out, so 3,725,000 ms gives 02:05.
std::string TKUtility::GetMsToTimeString(int64_t ms) {
    return Format("{0:D2}:{1:D2}", ms % Define::hourToMs / Define::minToMs, ms % Define::minToMs / Define::secondToMs);
}

// The number of stages in the same world that come before this one. Ids of the speed world start
// at 0 and need no change.
int TKUtility::StageIdToCount(int stageId) {
    if (stageId >= Define::lineStageStartIdx) return stageId - Define::lineStageStartIdx;
    if (stageId >= Define::itemStageStartIdx) return stageId - Define::itemStageStartIdx;
    return stageId;
}

// The three ids serve as counts of the stages before them, while special stages arrive as a count
// already. The result is a percentage, and 0 when the tables hold no stages, which avoids dividing
// by zero.
float TKUtility::GetStageProgress(int speedStageId, int itemStageId, int lineStageId, int specialCount) {
    const int cleared =
        specialCount + StageIdToCount(speedStageId) + StageIdToCount(itemStageId) + StageIdToCount(lineStageId);
    const int all =
        DataMgr::PuzzleStageCount + DataMgr::SpecialStageCount + DataMgr::ItemStageCount + DataMgr::LineStageCount;
    return all > 0 ? static_cast<float>(cleared) / static_cast<float>(all) * 100 : 0;
}

// The first two chapters are free. Each bound belongs to the cheaper step: chapter 9 costs 3000 or
// 30, chapter 10 already 5000 or 50.
TKUtility::ChapterPrice TKUtility::GetChapterOpenItem(int chapterIdx) {
    if (chapterIdx <= 1) return {};
    if (chapterIdx <= 9) return {.vorava = 3000, .beads = 30};
    if (chapterIdx <= 23) return {.vorava = 5000, .beads = 50};
    if (chapterIdx <= 48) return {.vorava = 7000, .beads = 70};
    return {.vorava = 10000, .beads = 100};
}

void TKUtility::ClampImageSize(Image* image, Vec2 box) {
    if (!image || !image->GetSprite()) return;
    // The node may still have the size of an earlier fit or picture, so it is reset before
    // measuring.
    image->SetNativeSize();
    const Vec2 native = image->node->Size();
    if (native.x <= box.x && native.y <= box.y) return;
    // Pictures that fit are never enlarged. In a square box of 100, one of 400 by 200 becomes 100
    // by 50.
    image->node->SetSize(box * native / std::max(native.x, native.y));
}
