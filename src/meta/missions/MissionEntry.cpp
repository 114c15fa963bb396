/*
 * Joins table rows with the player's records in UserInfo, and works out the state and the shown
 * level of each entry. An id without a row or a record is passed over, so `data` is set in the
 * entries built here, and GetState and ShownLevel rely on that.
 */
#include "meta/missions/MissionEntry.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "foundation/Lookup.h"
#include "state/UserInfo.h"

std::vector<MissionEntry> MissionEntry::Daily() {
    std::vector<MissionEntry> entries;
    if (UserInfo::dailyPatternIndex >= std::ssize(DataMgr::dailyPatternDatas)) return entries;
    for (const int id : DataMgr::dailyPatternDatas[UserInfo::dailyPatternIndex].achievementDatas) {
        const AchievementData* data = DataMgr::tables.GetDailyMissionData(id);
        const Achieve* record = FindValue(UserInfo::Mission, id);
        if (data && record) entries.push_back({data, *record, true});
    }
    return entries;
}

std::vector<MissionEntry> MissionEntry::Achievements() {
    std::vector<MissionEntry> entries;
    for (const auto& [id, record] : UserInfo::userAchieves) {
        if (const AchievementData* data = DataMgr::tables.GetAchievementData(id)) entries.push_back({data, record});
    }
    return entries;
}

MissionEntry::State MissionEntry::GetState() const {
    // `reward` is an index into `rewardData`: with three levels, 3 lies past the last one, so
    // nothing is left to claim.
    if (achieve.progress() == kClaimed || achieve.reward() >= std::ssize(data->rewardData)) return State::Done;
    return UserInfo::CanClaim(achieve, *data) ? State::Claimable : State::InProgress;
}

int MissionEntry::ShownLevel() const {
    // With three levels a reward of 3 is shown as 2. The table row needs at least one level, or
    // the upper bound would fall below the lower.
    return std::clamp(achieve.reward(), 0, static_cast<int>(data->rewardData.size()) - 1);
}
