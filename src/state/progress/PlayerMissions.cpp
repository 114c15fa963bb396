/*
 * Holds progress records by id, one map for achievements and one for daily missions, and compares
 * them with the data tables to tell whether a step can be claimed. Load and StartDay each replace
 * their map whole and then give every table row a record, so the tables in DataMgr must be filled
 * before them.
 */
#include "state/progress/PlayerMissions.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/core/Log.h"

std::map<int, Achieve> PlayerMissions::userAchieves;
std::map<int, Achieve> PlayerMissions::Mission;
std::vector<Achieve> PlayerMissions::checkedAchieves;

namespace {

// Of several records with one id, the first. Answers how many were passed over.
int Replace(std::map<int, Achieve>& kept, const Repeated<Achieve>& received) {
    kept.clear();
    int repeated = 0;
    for (const Achieve& record : received) {
        if (!kept.emplace(record.id(), record).second) ++repeated;
    }
    return repeated;
}

bool HasStepToClaim(const std::map<int, Achieve>& records, const std::vector<AchievementData>& table) {
    return std::ranges::any_of(table, [&](const AchievementData& row) {
        const auto record = records.find(row.id);
        return record != records.end() && PlayerMissions::CanClaim(record->second, row);
    });
}

}  // namespace

bool PlayerMissions::CanClaim(const Achieve& record, const AchievementData& row) {
    // The number of claimed steps is also the index of the next one. With levels 10, 50, 100 and
    // one step claimed, a progress of 60 reaches 50; with three claimed no step is left.
    const int step = record.reward();
    return step >= 0 && step < std::ssize(row.conditionLevels) && record.progress() >= row.conditionLevels[step];
}

bool PlayerMissions::RemainAchieveComplete() {
    return HasStepToClaim(userAchieves, DataMgr::achievementDatas);
}

bool PlayerMissions::RemainMissionComplete() {
    return HasStepToClaim(Mission, DataMgr::dailyMissionDatas);
}

void PlayerMissions::Load(const Repeated<Achieve>& achievements) {
    Replace(userAchieves, achievements);
    // Progress may come for an achievement that the list has no record of yet.
    for (const AchievementData& row : DataMgr::achievementDatas) userAchieves[row.id].set_id(row.id);
}

void PlayerMissions::StartDay(const OneMessage::DailyRefresh& refresh) {
    const int patternCount = static_cast<int>(DataMgr::dailyPatternDatas.size());
    // Day 17 with 7 patterns gives 3; the check keeps an empty table from causing a division by
    // zero.
    dailyPatternIndex = patternCount > 0 ? refresh.day() % patternCount : refresh.day();

    if (const int repeated = Replace(Mission, refresh.mission())) {
        Log::Warning("Skipped {} daily missions listed twice", repeated);
    }
    // A mission that the reply leaves out gets a blank record, so it starts without progress.
    for (const AchievementData& row : DataMgr::dailyMissionDatas) Mission[row.id].set_id(row.id);
}

void PlayerMissions::Clear() {
    checkedAchieves.clear();
}
