#pragma once

#include <cstdint>
#include <string>

#include "data/tables/YarnTables.h"

// A yarn character that the player owns. Its level, from 1 to 3, follows from its experience.
class UserYarnData {
public:
    // `exp` is the total since level 1. The id must be in the yarn table.
    explicit UserYarnData(int id, int count = 0, int64_t exp = 0, int favorability = 0);

    const YarnData* yarnData;
    int level = 1;
    int64_t exp = 0;  // within the level
    int64_t totalExp = 0;
    int favorability = 0;
    int count = 0;
    // Its ability that makes items or boxes, if it has one.
    const AbilityData* createAbility = nullptr;

    // The trailer's: the decoration score with this yarn in it, and whether that is a gain.
    int TrailerScore = 0;
    int ScoreSign = 0;

    int ID() const { return yarnData->id; }
    YarnRate Rate() const { return yarnData->rate; }
    YarnKinds Kinds() const { return yarnData->kinds; }

    void AddCount(int amount) { count += amount; }
    void AddFavorability(int amount) { favorability += amount; }
    // Raises the level as far as the experience reaches.
    void AddExp(int64_t amount);
    void LevelUp();

    float ExpRatio() const;
    bool CanLevelUp() const { return ExpRatio() >= 1; }
    // What a level takes as a whole; 0 for the last one.
    int64_t NeedExp() const { return GetNeedExp(level); }
    int64_t GetNeedExp(int atLevel) const;
    // From level 1 to the last.
    int64_t GetTotalNeedExp() const;
    // What is still missing to the last level.
    int64_t GetNeedMaxExp() const;
    int GetPreviewLevel(int64_t addExp) const;

    // The number of slots. Any other slot answers 0, null or an empty text.
    int AbilityCount() const { return static_cast<int>(yarnData->abilityID.size()); }
    int GetAbilityID(int slot) const { return GetAbilityID(slot, level); }
    int GetAbilityID(int slot, int atLevel) const;
    const AbilityData* GetAbilityData(int slot) const;
    const AbilityData* GetNextAbilityData(int slot) const;
    std::string GetAbilityDesc(int slot) const;

    bool HaveCreateAbility() const { return createAbility != nullptr; }
    const AbilityData* GetCreateItemAbility() const;
    std::string CreateAbilityDesc() const;

    int FavorabilityLv() const;
    int EmoticonUnLockCount() const;
    int DialogUnLockCount() const;
};
