/*
 * Seats made-up players in the static GamePlayInfo and checks lookup, ranking and who fails. That
 * state outlives a test, so each one seats its own players first.
 */
#include <gtest/gtest.h>

#include "board/GamePlayInfo.h"

namespace {

void Seat(int count) {
    google::protobuf::RepeatedPtrField<OneMessage::Player> players;
    for (int i = 0; i < count; ++i) {
        OneMessage::Player& player = *players.Add();
        player.set_guid(fmt::format("p{}", i));
        // Indices run against the seating order, so the two cannot be mixed up: of four players,
        // p3 has index 0.
        player.set_idx(count - 1 - i);
        player.set_score(i / 2);
    }
    GamePlayInfo::SetPlayerInfo(players);
}

TEST(GamePlayInfoTest, PlayersAreFoundAndRankedByScore) {
    Seat(4);
    EXPECT_EQ(GamePlayInfo::GetPlayerIndex(0), 3);
    EXPECT_EQ(GamePlayInfo::GetPlayerIndex("nobody"), -1);
    EXPECT_FALSE(GamePlayInfo::GetPlayerInfo(4));

    GamePlayInfo::Sort();
    // p2 and p3 tie at score 1, so either may come first; only the sum is fixed.
    EXPECT_EQ(GamePlayInfo::GetPlayerInfo("p2")->rank + GamePlayInfo::GetPlayerInfo("p3")->rank, 1 + 2);

    GamePlayInfo::SetFrameDatas({}, true);
    EXPECT_FALSE(GamePlayInfo::GetPlayerInfo(0));
}

TEST(GamePlayInfoTest, TheServersRankingSkipsStrangersAndFailsThoseBeyondThePassCount) {
    Seat(20);
    google::protobuf::RepeatedPtrField<std::string> guids;
    guids.Add("stranger");
    for (int i = 0; i < 20; ++i) guids.Add(fmt::format("p{}", i));
    GamePlayInfo::SetRankToSortList(guids, 0);

    ASSERT_EQ(GamePlayInfo::sortPlayer.size(), 20u);
    // The stranger gets no entry but still uses up rank 1.
    EXPECT_EQ(GamePlayInfo::sortPlayer[0]->rank, 2);
    EXPECT_FALSE(GamePlayInfo::sortPlayer[14]->isFailer);
    EXPECT_TRUE(GamePlayInfo::sortPlayer[15]->isFailer);

    GamePlayInfo::SetRankToSortList(guids, 3);
    // Ranking again must also take back the earlier failure.
    EXPECT_FALSE(GamePlayInfo::sortPlayer[15]->isFailer);
}

}  // namespace
