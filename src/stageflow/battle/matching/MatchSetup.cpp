/*
 * Checks a battle server's join reply, cuts all the pictures it needs into local storage, and only
 * then writes to GamePlayInfo. A reply that fails on the way therefore cannot leave a half-written
 * match. Cutting uses the shared Well512 generator, which is keyed from the maps' seeds, so the
 * order of the cuts is part of the result.
 */
#include "stageflow/battle/matching/MatchSetup.h"

#include <algorithm>

#include "board/GamePlayInfo.h"
#include "data/BattlePictures.h"
#include "data/DataMgr.h"
#include "foundation/Well512.h"
#include "stageflow/bars/TKTopUI_Common.h"
#include "stageflow/battle/SurvivalRules.h"
#include "state/UserInfo.h"

namespace {

constexpr int kSeatsOfDuel = 2;

// An unlisted mode has no seats, so each player in it fails the seat check and the join is
// refused.
int SeatsOf(GameMode mode) {
    switch (mode) {
        case OneMessage::PVP_MODE: return kSeatsOfDuel;
        case OneMessage::C4_MODE: return BattlePictures::kBoardsOfFour;
        case OneMessage::P20_MODE: return TKTopUI_Common::kMostPlayers;
        default: return 0;
    }
}

// The user's own guid must be among the players, and the current round must have its map: round
// index 2 needs at least three maps.
bool IsPlayable(const OneMessage::BattleJoin& join) {
    const auto hasSeat = [&](const auto& player) { return player.idx() >= 0 && player.idx() < SeatsOf(join.type()); };
    const auto hasSeed = [](const auto& map) { return map.seed() >= 0 && map.seed() < BattlePictures::kSeeds; };
    return std::ranges::all_of(join.player(), hasSeat) && std::ranges::all_of(join.mapinfo(), hasSeed) &&
           std::ranges::count(join.player(), UserInfo::Uuid(), &OneMessage::Player::guid) > 0 &&
           SurvivalRules::IsRound(join.round()) && join.round() < join.mapinfo_size();
}

struct Pictures {
    std::vector<FrameData> byRound;
    std::vector<FrameData> byPlayer;
};

// The generator is left at the last cut's preset, from which the seeded blocks are then drawn.
Pictures Cut(const OneMessage::BattleJoin& join) {
    Pictures pictures;
    for (const OneMessage::MapInfo& map : join.mapinfo()) {
        Well512::SetKey(map.seed());
        pictures.byRound.push_back(BattlePictures::ForRound(DataMgr::GetStageColors(map.map()), map.seed()));
    }

    // Both seats of a duel get a copy of the first round's picture. Four boards get one each
    // below, and a 20-player match leaves byPlayer empty.
    if (join.type() == OneMessage::PVP_MODE) pictures.byPlayer.assign(kSeatsOfDuel, pictures.byRound.front());
    if (join.type() != OneMessage::C4_MODE) return pictures;

    const OneMessage::MapInfo& map = join.mapinfo(0);
    // The loop above may have ended on another map's seed, so the first map's is set again. The
    // key is not renewed between the boards, so keep their order.
    Well512::SetKey(map.seed());
    for (int board = 0; board < BattlePictures::kBoardsOfFour; ++board) {
        pictures.byPlayer.push_back(
            BattlePictures::ForOneOfFour(DataMgr::GetStageColors(map.map(), board), map.seed()));
    }
    return pictures;
}

}  // namespace

bool MatchSetup::Apply(const OneMessage::BattleJoin& join) {
    Pictures pictures;
    bool cut = false;
    if (IsPlayable(join)) {
        Guarded([&] {
            pictures = Cut(join);
            // Set last, so that leaving Cut early keeps it false and nothing below is written.
            cut = true;
        });
    }
    if (!cut) return false;

    GamePlayInfo::GameMode = join.type();
    GamePlayInfo::SetPlayerInfo(join.player());
    GamePlayInfo::MapInfo.assign(join.mapinfo().begin(), join.mapinfo().end());
    GamePlayInfo::Stack = join.stack();
    GamePlayInfo::Round = join.round();
    // -1 equals no round index, so even a match joined in a later round has no previous one.
    GamePlayInfo::PrevRound = -1;
    GamePlayInfo::P20_StartTimeMs = join.starttimems();
    GamePlayInfo::P20_EndTimeMs = join.endtimems();
    GamePlayInfo::MatchNumbers.assign(join.block().begin(), join.block().end());
    GamePlayInfo::Maps.assign(join.maps().begin(), join.maps().end());
    GamePlayInfo::SetRoundDatas(std::move(pictures.byRound));
    if (!pictures.byPlayer.empty()) GamePlayInfo::SetFrameDatas(std::move(pictures.byPlayer), false);
    return true;
}
