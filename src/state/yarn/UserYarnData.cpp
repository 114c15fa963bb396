/*
 * Derives a yarn's level, abilities and unlocks from its experience and favorability. All
 * experience passes through AddExp, which calls LevelUp until the rest no longer fills a level.
 * The ability getters read the table for the current level, so their answers change as the level
 * rises.
 */
#include "state/yarn/UserYarnData.h"

#include <algorithm>
#include <stdexcept>

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "data/YarnGrowth.h"

namespace {

const AbilityData* FindCreateAbility(const UserYarnData& yarn) {
    for (int slot = 0; slot < yarn.AbilityCount(); ++slot) {
        const AbilityData* ability = yarn.GetAbilityData(slot);
        if (YarnGrowth::MakesItems(ability)) return ability;
    }
    return nullptr;
}

}  // namespace

UserYarnData::UserYarnData(int id, int count, int64_t exp, int favorability)
    : yarnData(DataMgr::GetYarnData(id)), favorability(favorability), count(count) {
    if (!yarnData) throw std::out_of_range(fmt::format("there is no yarn {}", id));
    // Has to come after the null check, because the level costs are looked up by the rate in
    // yarnData.
    AddExp(exp);
    createAbility = FindCreateAbility(*this);
}

void UserYarnData::AddExp(int64_t amount) {
    exp += amount;
    totalExp += amount;
    // If level 1 takes 100 and level 2 takes 200, adding 350 to a new yarn leaves 250 at level 2,
    // then 50 at level 3, where LevelUp sets exp to 0. totalExp stays 350.
    while (CanLevelUp()) {
        // Must precede LevelUp, since NeedExp depends on the level.
        exp -= NeedExp();
        LevelUp();
    }
}

void UserYarnData::LevelUp() {
    if (++level == Define::maxYarnLevel) exp = 0;
    // If the new level has no such ability, the earlier one is kept.
    if (const AbilityData* ability = FindCreateAbility(*this)) createAbility = ability;
}

float UserYarnData::ExpRatio() const {
    // NeedExp is 0 at the last level, so the check avoids a division by zero. The ratio of 0 also
    // ends the loop in AddExp.
    return level < Define::maxYarnLevel ? static_cast<float>(exp) / static_cast<float>(NeedExp()) : 0;
}

int64_t UserYarnData::GetNeedExp(int atLevel) const {
    return atLevel < Define::maxYarnLevel ? DataMgr::GetYarnNeedExp(Rate(), atLevel) : 0;
}

int64_t UserYarnData::GetTotalNeedExp() const {
    return GetNeedExp(1) + GetNeedExp(2);
}

int64_t UserYarnData::GetNeedMaxExp() const {
    // At level 2 the second term is 0, as level 3 needs nothing. At level 1 with 30 gained and
    // costs of 100 and 200, the answer is 270.
    return level < Define::maxYarnLevel ? GetNeedExp(level) + GetNeedExp(level + 1) - exp : 0;
}

int UserYarnData::GetPreviewLevel(int64_t addExp) const {
    // The levelling runs on a copy, so the real yarn doesn't change.
    UserYarnData preview = *this;
    preview.AddExp(addExp);
    return preview.level;
}

int UserYarnData::GetAbilityID(int slot, int atLevel) const {
    if (slot < 0 || slot >= AbilityCount()) return 0;
    const std::vector<int>& byLevel = yarnData->abilityID[slot];
    // The level is checked too, so GetNextAbilityData gets id 0 when the list has no next level.
    return atLevel >= 1 && atLevel <= std::ssize(byLevel) ? byLevel[atLevel - 1] : 0;
}

const AbilityData* UserYarnData::GetAbilityData(int slot) const {
    return DataMgr::GetAbilityData(GetAbilityID(slot));
}

const AbilityData* UserYarnData::GetNextAbilityData(int slot) const {
    return DataMgr::GetAbilityData(GetAbilityID(slot, level + 1));
}

std::string UserYarnData::GetAbilityDesc(int slot) const {
    return slot >= 0 && slot < AbilityCount() ? DataMgr::GetAbilityDetail(GetAbilityData(slot)) : "";
}

const AbilityData* UserYarnData::GetCreateItemAbility() const {
    return FindCreateAbility(*this);
}

std::string UserYarnData::CreateAbilityDesc() const {
    return DataMgr::GetAbilityDetail(createAbility);
}

int UserYarnData::FavorabilityLv() const {
    return TKUtility::ConvertFavorabilityLv(favorability);
}

int UserYarnData::EmoticonUnLockCount() const {
    // One is open from favorability level 0 on, and the number that the yarn has is the upper
    // limit.
    return std::min(FavorabilityLv() + 1, TKUtility::GetYarnEmoticonNum(ID()));
}

int UserYarnData::DialogUnLockCount() const {
    return std::min(FavorabilityLv() + 1, TKUtility::GetYarnDialogueNum(ID()));
}
