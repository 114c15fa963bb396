// Claiming the reward of a daily mission, or of an achievement's next level.
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"

namespace servers {
namespace {

// The record's reward number is the index of the next level to claim. With levels at 10 and 20 and
// one claimed, a progress of 15 is refused, because level 1 needs 20. Past the last level, or once
// marked as claimed, the reward counts as received.
KeyToIntegerValue EarnedReward(const Achieve& record, const AchievementData& data) {
    const int level = record.reward();
    Require(record.progress() != Missions::kClaimed && level < std::ssize(data.rewardData),
            OneMessage::RESULT_RECEIVED_REWARD);
    Require(record.progress() >= data.conditionLevels.at(level), OneMessage::RESULT_ERROR_REQUIREMENT);
    return data.rewardData[level];
}

void Claim(const Account& account, const OneMessage::MissionReward& request, OneMessage::MissionReward& reply) {
    const GameTables& tables = account.realm.tables;
    KeyToIntegerValue reward;
    // Achievements are looked up first; only an id that isn't one is tried as a daily mission.
    if (Achieve* achievement = Missions(account).Achievement(request.id())) {
        reward = EarnedReward(*achievement, *tables.GetAchievementData(request.id()));
        // Progress is left alone, so a player far enough along can claim the next level straight
        // away.
        achievement->set_reward(achievement->reward() + 1);
    } else {
        // A daily claim must name today, so one made for yesterday's missions can't take the
        // reward of today's.
        Require(request.day() == account.realm.today, OneMessage::RESULT_ERROR_DATE);
        Achieve* mission = Missions(account).DailyMission(request.id());
        Require(mission != nullptr);
        reward = EarnedReward(*mission, *tables.GetDailyMissionData(request.id()));
        // Overwrites the progress with a mark that EarnedReward tests before it compares progress
        // with the condition.
        mission->set_progress(Missions::kClaimed);
    }
    *reply.mutable_itemcontent() = Inventory(account).Give(reward.key, reward.value).item;
}
const Handler kMissionReward(Claim);

}  // namespace
}  // namespace servers
