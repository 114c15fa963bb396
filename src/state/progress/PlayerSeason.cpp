/*
 * Works on the season pass kept in the account message: levels come from its total exp, and a new
 * season starts it over. A season turns when the pass pattern index changes, noticed by StartDay
 * or ChangeSeasonCheck; both call ResetSeason and store the new index, so the same index does not
 * reset it again. newPass is a separate record on the device, tied to a season id and cleared when
 * that differs.
 */
#include "state/progress/PlayerSeason.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "data/GameCalendar.h"
#include "state/PlayerPrompts.h"
#include "state/ServerClock.h"
#include "state/account/PlayerAccount.h"
#include "state/local/DeviceSettings.h"
#include "state/local/LocalRecords.h"

PlayerSeason::NewPass PlayerSeason::newPass;

namespace {

constexpr const char* kNewPassKey = "user_pass";
constexpr int kNewPassHours = 336;

int PassLevelCount() {
    const auto& patterns = DataMgr::battlePassData.passPatterns;
    const int index = PlayerSeason::passPatternIndex;
    return index >= 0 && index < std::ssize(patterns) ? static_cast<int>(patterns[index].passItems.size()) : 0;
}

}  // namespace

void PlayerSeason::NewPass::Clear() {
    *this = {.curSeason = seasonInfo().seasonid()};
}

SeasonPassInfo& PlayerSeason::seasonInfo() {
    return *PlayerAccount::account.mutable_seasonpassinfo();
}

int PlayerSeason::PassRate() {
    // Levels count from 1: if a section took 100 exp, a total of 250 would be level 3, with 50 in
    // PassExp.
    return static_cast<int>(PassTotalExp() / Define::passSectionExp) + 1;
}

int64_t PlayerSeason::PassExp() {
    return PassTotalExp() % Define::passSectionExp;
}

bool PlayerSeason::IsNewPass() {
    const int level = PassRate();
    if (level >= PassLevelCount()) return false;
    return level >= FreeReward() || (seasonInfo().ownedpass() && level >= PassReward());
}

void PlayerSeason::AddClearReward(int passExp) {
    SetPassTotalExp(PassTotalExp() + passExp);
    // Comes after the exp is added, as IsNewPass reads the new total.
    PlayerPrompts::Current().SetAlarm("pass", IsNewPass());
}

void PlayerSeason::SaveNewPass() {
    LocalRecords::SaveRegistry(kNewPassKey, kNewPassHours, newPass);
}

int64_t PlayerSeason::SeasonRemaining() {
    return GameCalendar::MsToNextSeason(ServerClock::nowServerMs());
}

void PlayerSeason::ResetSeason() {
    SeasonPassInfo& season = seasonInfo();
    season.set_seasonid(season.seasonid() + 1);
    season.set_exp(0);
    season.set_ownedpass(false);
    season.set_freereward(0);
    season.set_passreward(0);
    // Clear copies the season id, so the new one must be set by now.
    newPass.Clear();
    SaveNewPass();
}

bool PlayerSeason::ChangeSeasonCheck(int64_t timeMs) {
    const BattlePassData& pass = DataMgr::battlePassData;
    const int index = GameCalendar::PassPatternIndex(timeMs, pass.baseDate, static_cast<int>(pass.passPatterns.size()));
    // A reply without a time says nothing about the season.
    if (timeMs == 0 || index == passPatternIndex) return false;
    ResetSeason();
    passPatternIndex = index;
    return true;
}

int PlayerSeason::grandprixId() {
    // 0 means no grand prix; season GRANDPRIX_SEASON_VALUE + 1 is the first to have one, with id
    // 1.
    return std::max(seasonInfo().seasonid() - Define::GRANDPRIX_SEASON_VALUE, 0);
}

bool PlayerSeason::isGrandprixChanged() {
    int& lastSeen = DeviceSettings::localData.lastGrandprixId;
    if (grandprixId() <= 0 || grandprixId() == lastSeen) return false;
    // Asking also marks the id as seen, so a second call answers false.
    lastSeen = grandprixId();
    DeviceSettings::SaveLocalData();
    return true;
}

void PlayerSeason::StartDay(int patternIndex) {
    // The first call only learns the index; otherwise the starting value could pass for a turned
    // season and wipe the exp. The comparison has to come before passPatternIndex is overwritten.
    const bool hasTurned = isPatternKnown && patternIndex != passPatternIndex;
    isPatternKnown = true;
    passPatternIndex = patternIndex;
    if (!hasTurned) return;
    ResetSeason();
    PlayerPrompts::Current().SetAlarm("pass", IsNewPass());
}

void PlayerSeason::LoadNewPass() {
    LocalRecords::ReadRegistry(kNewPassKey, newPass);
    // The account has to be loaded by now, since its season id decides whether the stored record
    // still counts.
    if (newPass.curSeason != seasonInfo().seasonid()) newPass.Clear();
}
