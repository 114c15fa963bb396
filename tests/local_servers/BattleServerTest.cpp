/*
 * Plays the matchmaker and the battle server through test clients, on a clock that the tests move
 * by hand. Meet signs two players in, queues them and leaves the room and both join replies in the
 * fixture, so it must run before anything reads those members. Players queue on their signed-in
 * connections, while the race runs on separate ones that present only a guid and a room. Lines,
 * leavings and results arrive unasked, so a test often waits for the reply to a PING before it
 * looks for them or expects none.
 */
#include <set>

#include <fmt/format.h>

#include "data/ItemID.h"
#include "local_servers/battle/Matchmaker.h"
#include "tests/support/ServersTest.h"

namespace {

class BattleServerTest : public ServersTest {
protected:
    // Two players who queue a second apart, each with a connection to the room that they are sent to.
    void Meet(const char* mode) {
        for (BareClient* player : {&*client, &other}) {
            player->SignIn();
            // ASSERT_EQ works only in a function that returns nothing, so Meet leaves its results
            // in members.
            ASSERT_EQ(player->Ask(OneMessage::MATCHINGJOIN, fmt::format("type: {}", mode)).result(), 0);
            Pass(1);
        }
        // The first player has now waited six seconds and the second five, as long as the tests
        // that queue one player alone wait.
        Pass(4);
        room = client->Take(OneMessage::MATCHINGCOMPLETION).value().matchingcompletion();
        ASSERT_EQ(other.Take(OneMessage::MATCHINGCOMPLETION).value().matchingcompletion().roomid(), room.roomid());
        // From here on `first` holds the place of players(0), whose lines carry idx 0, and
        // `second` that of players(1).
        firstJoin = Join(first, room.players(0).guid()).battlejoin();
        secondJoin = Join(second, room.players(1).guid()).battlejoin();
    }

    // The port and the id come from `room`, which must be filled first. The line needs no sign-in
    // of its own.
    OneMessage Join(BareClient& line, const std::string& uuid) {
        line.Connect(room.port());
        return line.Ask(OneMessage::BATTLEJOIN, fmt::format("guid: '{}' roomId: {}", uuid, room.roomid()));
    }

    void Pass(int seconds) {
        // Only the wall clock moves here. The servers act on the new time when they are pumped.
        nowMs += seconds * 1000;
        localServers->Pump();
    }

    // PLAYDATA is sent without waiting for an answer, so the PING after it makes sure that the
    // line was handled before the test goes on.
    static void Draw(BareClient& line, int lineIndex) {
        line.Send(OneMessage::PLAYDATA, fmt::format("clearNum: {}", lineIndex));
        line.Ask(OneMessage::PING);
    }

    // Empties the queue of PLAYDATA: lines of other players are taken and dropped too, so a later
    // call for another idx won't find them.
    static std::vector<int> LinesHeardOf(BareClient& line, int idx) {
        std::vector<int> lines;
        while (const auto message = line.Take(OneMessage::PLAYDATA)) {
            if (message->playdata().idx() == idx) lines.push_back(message->playdata().clearnum());
        }
        return lines;
    }

    BareClient other{*localServers};
    BareClient first{*localServers};
    BareClient second{*localServers};
    OneMessage::MatchingCompletion room;
    OneMessage::BattleJoin firstJoin;
    OneMessage::BattleJoin secondJoin;
};

TEST_F(BattleServerTest, ThoseWhoQueueTogetherShareARoomAndHearEachOthersValidLines) {
    Meet("C4_MODE");
    // Only two queued, and the room still has four: made-up players fill the other places.
    EXPECT_EQ(firstJoin.player_size(), 4);
    EXPECT_EQ(firstJoin.SerializeAsString(), secondJoin.SerializeAsString());

    // The repeated 3, the negative index and the one past the last line are dropped. The 0 after
    // the 3 passes, so lines may come in any order.
    for (const int line : {3, 3, -1, 9999, 0}) Draw(first, line);
    EXPECT_THAT(LinesHeardOf(second, 0), testing::ElementsAre(3, 0));
    EXPECT_THAT(LinesHeardOf(first, 0), testing::IsEmpty());

    BareClient stranger(*localServers);
    // A place that somebody has joined can't be joined again, and the last place belongs to nobody
    // who queued, so the two are refused with different results.
    EXPECT_EQ(Join(stranger, room.players(0).guid()).result(), OneMessage::RESULT_ALREADY_PROCESSED);
    EXPECT_EQ(Join(stranger, room.players(3).guid()).result(), OneMessage::RESULT_PLAYTIMEOUT);
    EXPECT_NE(client->Ask(OneMessage::MATCHINGCANCEL).result(), 0);
}

TEST_F(BattleServerTest, NoMadeUpPlayerSharesTheNameOfARealOne) {
    client->SignIn();
    ASSERT_EQ(client->Ask(OneMessage::NAMECREATE, "name: 'Mitten'").result(), 0);
    ASSERT_EQ(client->Ask(OneMessage::MATCHINGJOIN, "type: P20_MODE").result(), 0);
    Pass(5);
    const auto players = client->Take(OneMessage::MATCHINGCOMPLETION).value().matchingcompletion().players();
    ASSERT_EQ(players.size(), 20);
    std::set<std::string> names;
    for (const OneMessage::Player& player : players) names.insert(player.name());
    // The set drops repeated names, so twenty entries mean that all twenty differ.
    EXPECT_EQ(names.size(), 20u);
    EXPECT_TRUE(names.contains("Mitten"));
}

TEST_F(BattleServerTest, LeavingADuelHandsItToTheOtherWhoHearsWhoLeft) {
    // Set before anyone queues, so that the two are matched under it.
    localServers->GetMatchmaker().formsDuels = true;
    Meet("C4_MODE");
    EXPECT_EQ(first.Ask(OneMessage::BATTLEOUT).result(), 0);
    // Leaving twice is answered like leaving once, but only the first is passed on to the other.
    EXPECT_EQ(first.Ask(OneMessage::BATTLEOUT).result(), 0);
    second.Ask(OneMessage::PING);
    EXPECT_EQ(second.Take(OneMessage::BATTLEOUT).value().battleout().guid(), room.players(0).guid());
    EXPECT_FALSE(second.Take(OneMessage::BATTLEOUT)) << "a second leaving is not told again";
    EXPECT_THAT(second.Take(OneMessage::BATTLERESULT).value().battleresult().guidlist(),
                testing::ElementsAre(room.players(1).guid()));
    EXPECT_FALSE(first.Take(OneMessage::BATTLERESULT));
}

TEST_F(BattleServerTest, OneWhoLeavesARaceOfFourIsToldToTheOtherAndRanksNowhere) {
    Meet("C4_MODE");
    EXPECT_EQ(first.Ask(OneMessage::BATTLEOUT).result(), 0);
    second.Ask(OneMessage::PING);
    EXPECT_EQ(second.Take(OneMessage::BATTLEOUT).value().battleout().guid(), room.players(0).guid());
    EXPECT_FALSE(second.Take(OneMessage::BATTLERESULT)) << "the others are still drawing";

    // The race counts as over at endtimems itself, not a millisecond later.
    nowMs = secondJoin.endtimems();
    second.Ask(OneMessage::PING);
    EXPECT_THAT(second.Take(OneMessage::BATTLERESULT).value().battleresult().guidlist(),
                testing::Not(testing::Contains(room.players(0).guid())));
    EXPECT_FALSE(first.Take(OneMessage::BATTLERESULT));
}

// The exit's question may stand while the race runs out: a leave that comes after its end finds nobody to tell.
TEST_F(BattleServerTest, ALeaveThatComesAfterTheRaceHasEndedIsToldToNobody) {
    Meet("C4_MODE");
    // Nothing pumps the servers between the end and the leave, so they must settle the race before
    // they handle the BATTLEOUT.
    nowMs = firstJoin.endtimems();
    EXPECT_EQ(first.Ask(OneMessage::BATTLEOUT).result(), 0);
    second.Ask(OneMessage::PING);
    EXPECT_FALSE(second.Take(OneMessage::BATTLEOUT));
    EXPECT_THAT(second.Take(OneMessage::BATTLERESULT).value().battleresult().guidlist(),
                testing::Contains(room.players(0).guid()));
    EXPECT_TRUE(first.Take(OneMessage::BATTLERESULT)) << "who was there at the end is ranked and paid";
}

TEST_F(BattleServerTest, NoRoundShowsThePictureThatItShowedInTheBattleBefore) {
    client->SignIn();
    for (const char* mode : {"C4_MODE", "P20_MODE"}) {
        // Begins empty for each mode, so the first battle has nothing to be compared with.
        std::vector<int> lastMaps;
        for (int battle = 0; battle < 8; ++battle) {
            ASSERT_EQ(client->Ask(OneMessage::MATCHINGJOIN, fmt::format("type: {}", mode)).result(), 0);
            Pass(5);
            room = client->Take(OneMessage::MATCHINGCOMPLETION).value().matchingcompletion();
            BareClient line(*localServers);
            const OneMessage::BattleJoin join = Join(line, room.players(0).guid()).battlejoin();
            ASSERT_GT(join.mapinfo_size(), 0);
            std::vector<int> maps;
            for (const OneMessage::MapInfo& map : join.mapinfo()) maps.push_back(map.map());
            // Compares round by round only: pictures 5, 9 after 9, 5 would pass, while 5, 9 after
            // 5, 7 would not.
            for (size_t round = 0; round < std::min(maps.size(), lastMaps.size()); ++round)
                EXPECT_NE(maps[round], lastMaps[round]) << mode << " battle " << battle << " round " << round;
            lastMaps = maps;
            EXPECT_EQ(line.Ask(OneMessage::BATTLEOUT).result(), 0);
        }
    }
}

TEST_F(BattleServerTest, ABeginnerPassesTheFirstRoundAndAnIdlerIsPaidOff) {
    Meet("P20_MODE");
    const int64_t vorava = Count(ItemID::Vorava);
    Draw(first, 0);
    EXPECT_THAT(LinesHeardOf(first, 0), testing::IsEmpty()) << "before the start";

    // One line in six seconds.
    nowMs = firstJoin.starttimems();
    // Stops while the next step would reach the end. A round of 60 seconds would take nine lines,
    // 0 to 8, and leave the clock at 54.
    for (int line = 0; nowMs + 6000 < firstJoin.endtimems(); ++line) {
        Pass(6);
        Draw(first, line);
    }
    EXPECT_THAT(LinesHeardOf(first, 0), testing::Contains(0));
    // This step reaches the end that the loop stopped short of.
    Pass(6);
    for (BareClient* line : {&first, &second}) line->Ask(OneMessage::PING);  // its reply comes after all the rest

    EXPECT_EQ(first.Take(OneMessage::BATTLEEND).value().battleend().guidlist_size(), 20);
    EXPECT_TRUE(first.Take(OneMessage::BEGINROUND));
    EXPECT_FALSE(first.Take(OneMessage::BATTLERESULT));

    const OneMessage::BattleResult result = second.Take(OneMessage::BATTLERESULT).value().battleresult();
    // Index 19 is the last of twenty: whoever drew nothing ranks last, yet is still paid.
    EXPECT_EQ(result.guidlist(19), room.players(1).guid());
    EXPECT_THAT(result.itemcontent(), testing::Contains(IsItem(ItemID::Vorava, Count(ItemID::Vorava) - vorava)));
    EXPECT_FALSE(second.Take(OneMessage::BEGINROUND));
}

}  // namespace
