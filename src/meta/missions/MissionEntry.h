// An achievement or a daily mission as the lists show it: its table row, and the player's record as it stood then.
#pragma once

#include <vector>

#include "data/tables/RewardTables.h"
#include "protocol/Protocol.h"

struct MissionEntry {
    // In the order of the lists.
    enum class State { Claimable, InProgress, Done };

    // The progress of a daily mission whose reward has been taken.
    static constexpr int kClaimed = -1;

    // Those that have both a row and a record: in the order of today's pattern, and by id.
    static std::vector<MissionEntry> Daily();
    static std::vector<MissionEntry> Achievements();

    State GetState() const;
    // The next level to claim; the last one when all are done.
    int ShownLevel() const;

    const AchievementData* data = nullptr;
    Achieve achieve;
    bool isDaily = false;
};
