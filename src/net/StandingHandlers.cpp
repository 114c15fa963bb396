/*
 * Registers the lasting readers for messages that arrive without a request, and turns each message
 * into changes of UserInfo, alarm dots, popups or NWMgr events. Most readers are wrapped so that
 * they see one result code only; the battle result is not, because it decides for itself what a
 * failure means. Progress entries are applied one by one to achievements or missions before
 * listeners are told.
 */
#include "net/StandingHandlers.h"

#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "net/NetMessages.h"
#include "net/PendingReplies.h"
#include "state/PlayerPrompts.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

// `gain` is an increment; one below 1 starts the count again.
void AddProgress(Achieve& record, int gain) {
    // With progress 5, a gain of 3 gives 8, while a gain of 0 gives 0 and not 5.
    record.set_progress(gain >= 1 ? record.progress() + gain : 0);
}

// False for a missing row or a level outside the table, so callers may pass an index that has run
// past the last level. Meeting the condition exactly counts: 10 of 10 is reached.
bool Reaches(const Achieve& record, const AchievementData* row, int level) {
    return row && level >= 0 && level < std::ssize(row->conditionLevels) &&
           record.progress() >= row->conditionLevels[level];
}

void ApplyProgress(const Achieve& entry) {
    const int id = entry.id();
    // Achievements are searched first, and missions only when the id is not among them. An id
    // found in neither is ignored.
    if (const auto found = UserInfo::userAchieves.find(id); found != UserInfo::userAchieves.end()) {
        Achieve& achievement = found->second;
        AddProgress(achievement, entry.progress());
        // The achievement's reward value serves as the index of the level to test: at 2,
        // conditionLevels[2] is compared. With three levels, a value of 3 is out of range and sets
        // no alarm.
        if (Reaches(achievement, DataMgr::tables.GetAchievementData(id), achievement.reward())) {
            PlayerPrompts::Current().SetAlarm("achievement", UserInfo::RemainAchieveComplete());
        }
    } else if (const auto mission = UserInfo::Mission.find(id); mission != UserInfo::Mission.end()) {
        AddProgress(mission->second, entry.progress());
        // A daily mission is measured against its first level only.
        if (Reaches(mission->second, DataMgr::tables.GetDailyMissionData(id), 0)) {
            PlayerPrompts::Current().SetAlarm("mission", UserInfo::RemainMissionComplete());
        }
    }
}

void OnMissionProgress(const OneMessage& msg) {
    for (const Achieve& entry : msg.missionprogress().achieve()) ApplyProgress(entry);
    // Raised once after the whole batch, so listeners see every entry applied.
    NWMgr::OnMissionUpdateRespone.Raise();
}

void OnCoupon(const OneMessage&) {
    if (UIMgr::Instance) UIMgr::Instance->LobbyCheck();
}

// The day's missions replace yesterday's, claimed or not, so their dots are read again; the pass's dot follows its
// season, and the shop's follow the page's own refresh.
void OnDailyRefresh(const OneMessage& msg) {
    UserInfo::DailyRefresh(msg.dailyrefresh());
    PlayerPrompts::Current().SetAlarm("mission", UserInfo::RemainMissionComplete());
    PlayerPrompts::Current().SetAlarm("achievement", UserInfo::RemainAchieveComplete());
}

void OnNotice(const OneMessage& msg) {
    SystemUI::ShowBoardMessage(msg.notice().message(), true);
}

void OnSignedInElsewhere(const OneMessage&) {
    // Open waits are forgotten before the connection is cut, since a cut connection counts as a
    // lost reply and could put toasts beside this popup.
    NetMessages::ShowThenQuit(NetMessages::TwoLines("_connect_another", "_exit_game"));
    NWMgr::Pending().ForgetAll();
    NWMgr::GameServerDisConnect(true);
}

void OnBattleReconnect(const OneMessage& msg) {
    const auto& battle = msg.battlereconnect();
    UserInfo::VersusContinue = true;
    NWMgr::iP_Port._BSIp = battle.ip();
    NWMgr::iP_Port._BSDomain = battle.domain();
    NWMgr::iP_Port._BSPort = battle.port();
    // The address is stored before the event is raised, so a listener that connects at once finds
    // the new server in iP_Port.
    NWMgr::OnBattleReconnect.Raise(battle.roomid());
}

void OnBattleResult(const OneMessage& msg) {
    // Whoever has set this handler gets the message whatever its result, and must book the rewards
    // itself through BookBattleRewards.
    if (NWMgr::OnBattleResult) return Call(NWMgr::OnBattleResult, msg);
    // Outside a battle the rewards are booked when the servers say that the battle ended well; a result that failed
    // changes nothing of the player's, as the servers' books do not change either.
    if (msg.result() == OneMessage::RESULT_SUCCESS && msg.has_battleresult()) {
        StandingHandlers::BookBattleRewards(msg.battleresult());
    }
}

// Messages with any other result are dropped silently.
MWMgrReader::Handler OnlyWith(ResultCode result, MWMgrReader::Handler handler) {
    return [result, handler = std::move(handler)](const OneMessage& msg) {
        if (msg.result() == result) handler(msg);
    };
}

}  // namespace

void StandingHandlers::BookBattleRewards(const OneMessage::BattleResult& result) {
    UserInfo::AddClearReward(result.exp());
    UserInfo::AddItems(result.itemcontent());
    UserInfo::ChangeSeasonCheck(result.timems());
    if (result.has_furniturebox()) UserInfo::AddFurnitureBox(result.furniturebox());
}

void StandingHandlers::RegistReader(MWMgrReader& reader) {
    constexpr ResultCode kSuccess = OneMessage::RESULT_SUCCESS;
    reader.RegistFunc(OneMessage::COUPON, OnlyWith(kSuccess, OnCoupon));
    reader.RegistFunc(OneMessage::DAILYREFRESH, OnlyWith(kSuccess, OnDailyRefresh));
    reader.RegistFunc(OneMessage::NOTICE, OnlyWith(kSuccess, OnNotice));
    reader.RegistFunc(OneMessage::LOGOUT, OnlyWith(OneMessage::RESULT_DUPLICATE_USER, OnSignedInElsewhere));
    reader.RegistFunc(OneMessage::MISSIONPROGRESS, OnlyWith(kSuccess, OnMissionProgress));
    reader.RegistFunc(OneMessage::BATTLERECONNECT, OnlyWith(kSuccess, OnBattleReconnect));
    // Registered without OnlyWith, so that a handler that has taken the result over also hears of
    // failures.
    reader.RegistFunc(OneMessage::BATTLERESULT, OnBattleResult);
}
