/*
 * Sends made-up stages, clears, votes, reports and season queries to the local servers through a
 * signed-in client and checks the result codes that come back. Requests travel as protobuf text,
 * so a test can spoil a single field of an otherwise valid request. Where a state would take many
 * requests to reach, Arrange changes the server's books directly. The clock is nowMs, which the
 * tests move forward to reach the next day or the next season; since it keeps its value within a
 * test, the order of steps matters.
 */
#include "data/GameCalendar.h"
#include "data/GridBitmap.h"
#include "data/MapCreater.h"
#include "data/UserStageRules.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/userstage/MadeUpStages.h"
#include "tests/support/ServersTest.h"

namespace servers {
namespace {

class ServersUserStages : public ServersTest {
protected:
    ServersUserStages() { client->SignIn(); }

    // Builds a request that the servers accept: one flat colour, with the size field equal to the
    // side of the packed grid. The tests then break one thing at a time.
    static OneMessage::CustomStageRegister Stage(int side) {
        const Bitmap cells(side, side, {9, 9, 9, 255});
        OneMessage::CustomStageRegister request;
        request.set_name("Plain");
        request.set_size(side);
        request.set_file(
            std::string(AsText(UserStageRules::Compress(MapCreater(0).MakeFrameData(ToColorGrid(cells), 6)))));
        return request;
    }

    OneMessage Publish(const OneMessage::CustomStageRegister& request) {
        return client->Ask(OneMessage::CUSTOMSTAGEREGISTER, request.DebugString());
    }

    // Takes the first stage of the grand prix list, so that list must not be empty. The answer is
    // already in text form, ready to be sent as the fields of a request.
    std::string AnotherPlayersStage() {
        return fmt::format("uuid: '{}'", client->Ask(OneMessage::GRANDPRIX).grandprix().stagelist(0).uuid());
    }
};

TEST_F(ServersUserStages, RefusedStagesCostNothing) {
    auto untitled = Stage(16), corrupt = Stage(16), missized = Stage(16), boosted = Stage(16);
    untitled.clear_name();
    corrupt.set_file("rubbish");
    // The packed cells are still 16 by 16, so the field and the file now disagree.
    missized.set_size(20);
    boosted.set_powerregtype(1);
    Arrange([](const Account& account) { Inventory(account).SetCount(ItemID::Beads, 9); });

    EXPECT_EQ(Publish(untitled).result(), OneMessage::RESULT_ERROR_DATA);
    EXPECT_EQ(Publish(corrupt).result(), OneMessage::RESULT_ERROR_INVALID);
    EXPECT_EQ(Publish(missized).result(), OneMessage::RESULT_ERROR_INVALID);
    EXPECT_EQ(Publish(boosted).result(), OneMessage::RESULT_MISMATCH_CASH);
    EXPECT_EQ(Publish(Stage(42)).result(), OneMessage::RESULT_MISMATCH);
    // The gallery is filled only after the other refusals, so that none of them can be put down to
    // a full gallery.
    Arrange([](const Account& account) {
        for (int i = 0; i < Define::myGallery_MaxCount; ++i) MadeUpStages::Publish(account, 0, 2);
    });
    EXPECT_EQ(Publish(Stage(16)).result(), OneMessage::RESULT_ERROR_MAX);
    // One minute before the next season. The gallery is still full, yet the answer changes, so the
    // season check comes before the gallery limit.
    nowMs += GameCalendar::MsToNextSeason(nowMs) - Define::minToMs;
    EXPECT_EQ(Publish(Stage(16)).result(), OneMessage::RESULT_RANKING_AGGREGATION);
    // All 3000 are left after the refusals; the accepted stage in the season test below leaves
    // 2000.
    EXPECT_EQ(Count(ItemID::Vorava), 3000);
}

TEST_F(ServersUserStages, AStagePaysOnceADayAndTakesOneVoteAndOneReport) {
    const std::string stage = AnotherPlayersStage();
    const auto clear = [&] { return client->Ask(OneMessage::CUSTOMSTAGECLEAR, stage).customstageclear().item_size(); };
    EXPECT_GT(clear(), 0);
    // A second clear on the same day still gets an answer, but with no items in it.
    EXPECT_EQ(clear(), 0);
    nowMs += Define::dayToMs;
    EXPECT_GT(clear(), 0);

    for (const auto kind : {OneMessage::CUSTOMSTAGEVOTE, OneMessage::CUSTOMSTAGEREPORT}) {
        EXPECT_EQ(client->Ask(kind, stage).result(), OneMessage::RESULT_SUCCESS);
        EXPECT_EQ(client->Ask(kind, stage).result(), OneMessage::RESULT_ALREADY_PROCESSED);
    }
    EXPECT_EQ(client->Ask(OneMessage::CUSTOMSTAGEDELETE, stage).result(), OneMessage::RESULT_ERROR_INVALID);
}

TEST_F(ServersUserStages, TheBestLikedStagesWinWhenTheSeasonIsOver) {
    const std::string uuid = Publish(Stage(16)).customstageregister().uuid();
    EXPECT_EQ(Count(ItemID::Vorava), 2000);
    const std::string other = AnotherPlayersStage();
    // One player has one vote for a stage, so the likes are written straight into the gallery to
    // put this stage on top.
    Arrange([&](const Account& account) { Gallery(account.realm).Find(uuid).data.set_good(1000); });
    // The season is still running, so its list of winners has to be empty.
    EXPECT_EQ(client->Ask(OneMessage::BESTGRANDPRIX, "season: 2").bestgrandprix().stagelist_size(), 0);

    nowMs += GameCalendar::MsToNextSeason(nowMs);
    const auto winners = client->Ask(OneMessage::BESTGRANDPRIX, "season: 2").bestgrandprix().stagelist();
    ASSERT_EQ(winners.size(), Define::GrandprixSelectionCount);
    EXPECT_EQ(winners[0].uuid(), uuid);
    // Sorted from most to least liked; equal neighbours pass, as std::greater asks just that no
    // later stage has more.
    EXPECT_TRUE(std::ranges::is_sorted(winners, std::greater(), &CustomStageData::good));
    // This stage was picked before the season changed, so the vote comes too late.
    EXPECT_EQ(client->Ask(OneMessage::CUSTOMSTAGEVOTE, other).result(), OneMessage::RESULT_ERROR_DATE);
    EXPECT_EQ(client->Ask(OneMessage::CUSTOMSTAGEDELETE, fmt::format("uuid: '{}'", uuid)).result(),
              OneMessage::RESULT_ERROR_FUNCTION);
}

}  // namespace
}  // namespace servers
