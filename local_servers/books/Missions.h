// A player's progress in the achievements and in today's missions.
#pragma once

#include "local_servers/realm/Account.h"

namespace servers {

class Missions {
public:
    /// The progress of a daily mission whose reward has been claimed.
    static constexpr int kClaimed = -1;

    explicit Missions(const Account& account) : account(account) {}

    /// Counts towards every achievement and mission of that type and sub-type, and tells the player. Clients report
    /// lines, combos, blocks and medals themselves.
    void Count(AchievementType type, int subType = 0, int amount = 1) const;

    /// Adds to one achievement or mission without telling the player. False when the id names neither an achievement
    /// nor an unclaimed mission of today.
    bool Advance(int id, int amount) const;
    bool AdvanceAndTell(int id, int amount) const;

    /// Null when the id names no achievement, or no mission of today.
    Achieve* Achievement(int id) const;
    Achieve* DailyMission(int id) const;

private:
    Account account;
};

}  // namespace servers
