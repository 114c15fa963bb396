/*
 * Counts progress in stored records that are opened the first time an id is looked up. Count finds
 * the table rows that match an event and sends each through AdvanceAndTell, which changes the
 * record with Advance and then adds the increment to the player's push. Reports from the client go
 * to Advance directly and are confirmed in the reply instead. Completing a daily mission calls
 * Count again from within Advance, so one event can move several records.
 */
#include "local_servers/books/Missions.h"

#include <algorithm>
#include <limits>
#include <span>

#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

struct Achievements {
    std::map<int, Achieve> byId;
    RECORD("Achievements", byId)
};

struct DailyMissions {
    std::map<int, Achieve> byId;
    RECORD("DailyMissions", byId)
};

/// The first is the mission to complete the others.
std::span<const int> TodaysIds(const Realm& realm) {
    const auto& patterns = realm.tables.dailyPatternDatas;
    if (patterns.empty()) return {};
    // The days take turns through the patterns: with 7 patterns, day 15 uses index 1.
    return patterns[static_cast<size_t>(realm.today) % patterns.size()].achievementDatas;
}

Achieve* Open(std::map<int, Achieve>& byId, int id) {
    // The first lookup creates the entry, and its id must be set since a new one has none. Map
    // entries don't move, so the pointer outlives the insertion of others.
    byId[id].set_id(id);
    return &byId[id];
}

void AddProgress(Achieve& record, int amount) {
    // Stops at the largest int by comparing the amount with the room left: 3 below the limit,
    // adding 10 adds 3. The subtraction needs a progress of at least 0; the -1 of a claimed
    // mission would overflow it, and Advance turns that away first.
    record.set_progress(record.progress() + std::min(amount, std::numeric_limits<int>::max() - record.progress()));
}

/// All that a request counts for a player travels in one push.
OneMessage::MissionProgress& ProgressPush(const Account& account) {
    for (Push& push : account.realm.pushes) {
        if (push.uuid == account.uuid && push.message.has_missionprogress()) {
            return *push.message.mutable_missionprogress();
        }
    }
    OneMessage message;
    message.set_type(OneMessage::MISSIONPROGRESS);
    account.Push(message);
    // Relies on Push having appended the message at the back.
    return *account.realm.pushes.back().message.mutable_missionprogress();
}

void FillAccount(const Account& account, OneMessage::AccountCheckExtend& record) {
    for (const AchievementData& data : account.realm.tables.achievementDatas) {
        *record.add_achieve() = *Missions(account).Achievement(data.id);
    }
}
const Fills<OneMessage::AccountCheckExtend> kAccount(FillAccount);

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    for (const int id : TodaysIds(account.realm)) {
        if (const Achieve* mission = Missions(account).DailyMission(id)) *refresh.add_mission() = *mission;
    }
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

void TakeReport(const Account& account, const OneMessage::MissionProgress& request,
                OneMessage::MissionProgress& reply) {
    // The client adds what the reply lists, and takes an entry without progress for a reset.
    reply.clear_achieve();
    for (const Achieve& report : request.achieve()) {
        // Refused entries are left out, so the client doesn't add them either. A mission that this
        // completes is told by push, not here.
        if (Missions(account).Advance(report.id(), report.progress())) *reply.add_achieve() = report;
    }
}
const Handler kMissionProgress(TakeReport);

}  // namespace

void Missions::Count(AchievementType type, int subType, int amount) const {
    const GameTables& tables = account.realm.tables;
    for (const auto* table : {&tables.achievementDatas, &tables.dailyMissionDatas}) {
        for (const AchievementData& data : *table) {
            if (data.achieveType == type && data.subType == subType) AdvanceAndTell(data.id, amount);
        }
    }
}

bool Missions::Advance(int id, int amount) const {
    if (amount <= 0) return false;
    // Achievements come first, so an id found in both tables would never reach the missions.
    if (Achieve* achievement = Achievement(id)) {
        AddProgress(*achievement, amount);
        return true;
    }

    Achieve* mission = DailyMission(id);
    if (!mission || mission->progress() == kClaimed) return false;
    // DailyMission returned a record, so the table has this id. The first condition level is the
    // goal.
    const int goal = account.realm.tables.GetDailyMissionData(id)->conditionLevels.at(0);
    const bool wasComplete = mission->progress() >= goal;
    AddProgress(*mission, amount);
    // Only the step across the goal counts: with a goal of 3, going from 2 to 3 does, from 3 to 4
    // doesn't. The first mission is left out because it counts the others and must not count
    // itself.
    if (!wasComplete && mission->progress() >= goal && id != TodaysIds(account.realm).front()) {
        Count(AchievementType::DAILY_MISSION_CLEAR);
    }
    return true;
}

Achieve* Missions::Achievement(int id) const {
    return account.realm.tables.GetAchievementData(id) ? Open(Stored<Achievements>(account).byId, id) : nullptr;
}

Achieve* Missions::DailyMission(int id) const {
    const bool isToday = std::ranges::count(TodaysIds(account.realm), id) > 0;
    if (!isToday || !account.realm.tables.GetDailyMissionData(id)) return nullptr;
    return Open(StoredToday<DailyMissions>(account).byId, id);
}

bool Missions::AdvanceAndTell(int id, int amount) const {
    if (!Advance(id, amount)) return false;
    // Fetched after Advance, which may queue a push of its own; a reference taken before that
    // might no longer hold.
    Achieve& increment = *ProgressPush(account).add_achieve();
    increment.set_id(id);
    increment.set_progress(amount);
    return true;
}

}  // namespace servers
