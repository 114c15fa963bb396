// The table records of attendance, the season pass, achievements, daily missions and mail.
#pragma once

#include <string>
#include <vector>

#include "foundation/KeyValues.h"

// Describes what players are given for attendance, season pass levels, achievements and missions,
// and what a mail carries. The larger records nest the smaller ones by value, while a daily
// pattern refers to its missions by id. The enumerators have no explicit numbers, so inserting one
// in the middle renumbers those after it.
enum class AchievementType {
    STAGE_CLEAR,
    CHAPTER_COMPLETE,
    TARGET_SCORE_COMPLETE,
    LINE_SUCCESS,
    TOTAL_COMBO,
    USE_COMBO_SKILL,
    REMOVE_DISTURB_BLOCK,
    PVP_PLAY_COUNT,
    PVP_RANK,
    PVP_INNER_RANK,
    PVP_REMOVE_DISTURB,
    OBTAIN,
    CONSUME,
    AD_COUNT,
    COMBINE_YARN,
    COLLECTION_COMPLETE,
    BUY_ITEM,
    SEND_RED_FUZZET,
    DAILY_MISSION_CLEAR,
    ROULETTE_COUNT,
    OBTAIN_HEART,
    GRANDPRIX_REGISTER,
    GRANDPRIX_POWER,
    YARN_LEVELUP,
    FURNITURE_OBTAIN,
    FURNITURE_COLLECT,
    CAR_AREA_EXTEND,
    CAR_TARGET_SCORE,
    SEND_VORAVA,
    VOTE_GOOD
};

// The sub-kind of the achievements that count stages.
enum class StageType { ALL, NORMAL, SPECIAL, USER };

namespace PuzzleData {

struct AttendData {
    std::vector<KeyToIntegerValue> attendReward;  // by day
    KeyToIntegerValue CAReward_10;                // at 10 and at 20 days in all
    // A list, where the reward at 10 days is a single pair, so this milestone can hold several
    // items.
    RecordArray<KeyToIntegerValue> CARewards_20 = RecordArray<KeyToIntegerValue>(2);
    RECORD("PuzzleData.AttendData", attendReward, CAReward_10, CARewards_20)
};

// Each entry is a whole calendar with its own daily rewards and milestones.
struct AttendPatternData {
    std::vector<AttendData> patternDatas;
    RECORD("PuzzleData.AttendPatternData", patternDatas)
};

// The pass and the free side have their own id and count, so one level can reward both.
struct BattlePassItemData {
    int passItemID = 0;
    int passItemCount = 0;
    int freeItemID = 0;
    int freeItemCount = 0;
    RECORD("PuzzleData.BattlePassItemData", passItemID, passItemCount, freeItemID, freeItemCount)
};

struct PassPatternData {
    int patternNumber = 0;
    int bonusMultiplier = 0;
    // Level 1 is element 0, so a level must lie between 1 and the size of the list before it is
    // used here.
    std::vector<BattlePassItemData> passItems;  // by level - 1
    RECORD("PuzzleData.PassPatternData", patternNumber, bonusMultiplier, passItems)
};

struct BattlePassData {
    // March 2026 is 202603: dividing by 100 gives the year, and the remainder is the month.
    int baseDate = 0;  // year x 100 + month
    std::vector<PassPatternData> passPatterns;
    RECORD("PuzzleData.BattlePassData", baseDate, passPatterns)
};

// An achievement or a daily mission.
struct AchievementData {
    int id = 0;
    AchievementType achieveType = AchievementType::STAGE_CLEAR;
    // A plain int, because its meaning depends on achieveType. Where stages are counted it is a
    // StageType, so 2 means SPECIAL.
    int subType = 0;
    RecordArray<int> conditionLevels;
    RecordArray<KeyToIntegerValue> rewardData;  // by level
    bool eventMark = false;
    RECORD("PuzzleData.AchievementData", id, achieveType, subType, conditionLevels, rewardData, eventMark)
};

struct DailyPatternData {
    int id = 0;
    // The order matters: putting another id in front changes which mission counts the rest.
    RecordArray<int> achievementDatas;  // mission ids; the first is the one for clearing the others
    RECORD("PuzzleData.DailyPatternData", id, achievementDatas)
};

}  // namespace PuzzleData

using PuzzleData::AchievementData;
using PuzzleData::AttendData;
using PuzzleData::AttendPatternData;
using PuzzleData::BattlePassData;
using PuzzleData::BattlePassItemData;
using PuzzleData::DailyPatternData;
using PuzzleData::PassPatternData;

struct ToolItemData {
    int id = 0;
    int value = 0;
    RECORD("ToolItemData", id, value)
};

struct MailData {
    int id = 0;
    std::string titleKey;
    std::string contentKey;
    // Held by value, so a mail that sets none still has one, with id 0 and value 0.
    ToolItemData attachment;
    RECORD("MailData", id, titleKey, contentKey, attachment)
};
