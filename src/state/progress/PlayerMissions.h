#pragma once

#include <map>
#include <vector>

#include "data/tables/RewardTables.h"
#include "protocol/Protocol.h"

// The progress of the achievements and of today's missions. A record's `reward` counts the steps already claimed.
class PlayerMissions {
public:
    static std::map<int, Achieve> userAchieves;
    static std::map<int, Achieve> Mission;
    // Progress that has not been sent yet.
    static std::vector<Achieve> checkedAchieves;
    static inline int dailyPatternIndex = 0;

    // The progress reaches the next step.
    static bool CanClaim(const Achieve& record, const AchievementData& row);
    // There is a step to claim.
    static bool RemainAchieveComplete();
    static bool RemainMissionComplete();

private:
    friend class UserInfo;

    static void Load(const Repeated<Achieve>& achievements);
    static void StartDay(const OneMessage::DailyRefresh& refresh);
    static void Clear();
};
