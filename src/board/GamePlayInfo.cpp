/*
 * Keeps the state of the current game in static fields, shared by whoever asks. SetPlayerInfo
 * makes one entry per player and puts the same pointer in the list, the ranking and the map, so a
 * rank set through one is seen through all. The two ranking methods rearrange only sortPlayer. The
 * 20-player record exists once LoadP20Progress has run; until then the quest block methods do
 * nothing or return an empty list.
 */
#include "board/GamePlayInfo.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "foundation/TavikConverter.h"
#include "state/UserInfo.h"

namespace {

const std::string kProgressKey = "P20Progress";

// The 0 for an empty list is no valid position in it, so a caller that indexes PlayerInfos must
// check for that first, as GetPlayerInfo does.
template <class Matches>
int IndexOfPlayer(Matches matches) {
    const auto& players = GamePlayInfo::PlayerInfos;
    if (players.empty()) return 0;
    const auto found = std::ranges::find_if(players, [&](const PlayerPtr& entry) { return matches(entry->player); });
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

}  // namespace

int GamePlayInfo::MatchNumber() {
    return Round >= 0 && Round < std::ssize(MatchNumbers) ? MatchNumbers[Round] : -1;
}

bool GamePlayInfo::IsBattle() {
    return GameMode == OneMessage::PVP_MODE || GameMode == OneMessage::C4_MODE || GameMode == OneMessage::P20_MODE;
}

int64_t GamePlayInfo::P20_RemainEndMS() {
    return P20_EndTimeMs - UserInfo::nowServerMs();
}

// Negative before the start: at 7000, with a start of 10000, it is -3000, and P20_RemainStartMS
// gives 3000.
int64_t GamePlayInfo::P20_PastTimeMS() {
    return UserInfo::nowServerMs() - P20_StartTimeMs;
}

// The pictures, the player lists and the round's fields stay. Without MyPlayerInfo, MyPlayerIndex
// falls back to 0.
void GamePlayInfo::Clear() {
    GameMode = OneMessage::Stage;
    RoomId = -1;
    MyPlayerInfo = nullptr;
}

void GamePlayInfo::SetFrameDatas(std::vector<PuzzleData::FrameData> frameDatas, bool single) {
    if (single) {
        Clear();
        PlayerInfos.clear();
    }
    FrameDatas = std::move(frameDatas);
}

void GamePlayInfo::SetPlayerInfo(const google::protobuf::RepeatedPtrField<OneMessage::Player>& players) {
    sortPlayer.clear();
    PlayerInfos.clear();
    dicPlayerInfo.clear();
    for (const OneMessage::Player& player : players) {
        const auto entry = std::make_shared<PlayerEx>(PlayerEx{.player = player});
        // The first entry of a guid wins; skipping the rest keeps the three containers in step.
        if (!dicPlayerInfo.emplace(player.guid(), entry).second) continue;
        sortPlayer.push_back(entry);
        PlayerInfos.push_back(entry);
        if (player.guid() == UserInfo::Uuid()) MyPlayerInfo = entry;
    }
}

int GamePlayInfo::GetPlayerIndex(int idx) {
    return IndexOfPlayer([&](const OneMessage::Player& player) { return player.idx() == idx; });
}

int GamePlayInfo::GetPlayerIndex(const std::string& guid) {
    return IndexOfPlayer([&](const OneMessage::Player& player) { return player.guid() == guid; });
}

PlayerPtr GamePlayInfo::GetPlayerInfo(int idx) {
    const int index = GetPlayerIndex(idx);
    return index >= 0 && !PlayerInfos.empty() ? PlayerInfos[index] : nullptr;
}

PlayerPtr GamePlayInfo::GetPlayerInfo(const std::string& guid) {
    const auto found = dicPlayerInfo.find(guid);
    return found == dicPlayerInfo.end() ? nullptr : found->second;
}

// Equal scores keep their previous order and still get different ranks: 50, 80, 50 become 2, 1, 3.
void GamePlayInfo::Sort() {
    std::ranges::stable_sort(sortPlayer, std::greater(), [](const PlayerPtr& entry) { return entry->player.score(); });
    for (int rank = 1; const PlayerPtr& entry : sortPlayer) entry->rank = rank++;
}

// Rank is the place in the server's list, so an unknown guid leaves a gap, while elimination
// counts only the known players placed before. If the round's count is 10, the eleventh known
// player is the first eliminated. In an unknown round nobody is.
void GamePlayInfo::SetRankToSortList(const google::protobuf::RepeatedPtrField<std::string>& guidList, int round) {
    const bool knownRound = round >= 0 && round < std::ssize(DataMgr::playUserCounts);
    sortPlayer.clear();
    for (int place = 0; place < guidList.size(); ++place) {
        const PlayerPtr entry = GetPlayerInfo(guidList[place]);
        if (!entry) continue;
        entry->rank = place + 1;
        entry->isFailer = knownRound && std::ssize(sortPlayer) >= DataMgr::playUserCounts[round];
        sortPlayer.push_back(entry);
    }
}

// RoomId must be set before this. A record of another room is replaced by a blank one for this
// room, and saved at once.
void GamePlayInfo::LoadP20Progress() {
    TavikConverter::ReadRegistry(kProgressKey, p20Progress.emplace());
    if (P20_RoomId() == RoomId) return;
    InitP20Progress();
    P20_RoomId() = RoomId;
    SaveP20Progress();
}

// Resets the record in memory only. This, AddQuestBlock and ClearQuestBlock need a SaveP20Progress
// afterwards to outlast a restart.
void GamePlayInfo::InitP20Progress() {
    if (p20Progress) p20Progress.emplace();
}

void GamePlayInfo::SaveP20Progress() {
    if (p20Progress) TavikConverter::SaveRegistry(kProgressKey, *p20Progress);
}

void GamePlayInfo::AddQuestBlock(int idx) {
    if (p20Progress && std::ranges::count(p20Progress->questLineIdx, idx) == 0)
        p20Progress->questLineIdx.push_back(idx);
}

void GamePlayInfo::ClearQuestBlock() {
    if (p20Progress) p20Progress->questLineIdx.clear();
}

std::vector<int> GamePlayInfo::GetSaveQuestBlock() {
    return p20Progress ? p20Progress->questLineIdx : std::vector<int>();
}
