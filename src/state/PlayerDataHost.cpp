/*
 * Passes the game data's questions on to the static player state, and mission progress to
 * whichever requests are plugged in. The object holds nothing itself.
 */
#include "state/PlayerDataHost.h"

#include "state/PlayerRequests.h"
#include "state/UserInfo.h"

void PlayerDataHost::ResetPlayer() {
    UserInfo::Init();
}

std::optional<World> PlayerDataHost::SelectedWorld() const {
    return UserInfo::SelectedWorld();
}

float PlayerDataHost::StageAddTime() const {
    return UserInfo::buffEffect.StageAddTime;
}

int PlayerDataHost::LanguageIndex() const {
    return UserInfo::localData.lngIndex;
}

void PlayerDataHost::SaveLanguageIndex(int index) {
    UserInfo::localData.lngIndex = index;
    UserInfo::SaveLocalData();
}

int PlayerDataHost::DailyPatternIndex() const {
    return UserInfo::dailyPatternIndex;
}

std::vector<Achieve>& PlayerDataHost::CheckedAchieves() {
    // The live list, not a copy: a caller's changes land in the player state.
    return UserInfo::checkedAchieves;
}

void PlayerDataHost::SendMissionProgress(const std::vector<Achieve>& progress) {
    PlayerRequests::Current().MissionProgress(progress);
}
