/*
 * Plays a signed-in client against the local servers and checks which purchases, pass rewards and
 * draws they accept, judging by result codes and item counts. The fixture signs in first and then
 * stocks the account through Arrange, so the tests begin with 100000 Vorava and 1000 Beads. Time
 * moves by adding to the inherited nowMs. ComeBackIn also restarts the servers and signs in again,
 * so that the client's refresh data belongs to the day it lands on.
 */
#include "data/PlayPoints.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Mailbox.h"
#include "tests/support/ServersTest.h"

namespace {

class ShopKindsTest : public ServersTest {
protected:
    void SetUp() override {
        client->SignIn();
        Arrange([](const servers::Account& account) {
            servers::Inventory(account).SetCount(ItemID::Vorava, 100000);
            servers::Inventory(account).SetCount(ItemID::Beads, 1000);
        });
    }

    ResultCode Buy(int id) { return client->Ask(OneMessage::SHOPBUY, fmt::format("id: {}", id)).result(); }

    // The season is counted back from the one the account reports, so seasonsAgo = 1 asks for the
    // previous season whichever one is running.
    ResultCode Claim(bool isFree, int seasonsAgo = 0) {
        const int season = client->account.seasonpassinfo().seasonid() - seasonsAgo;
        return client->Ask(OneMessage::EXPREWARD, fmt::format("isFree: {} season: {}", isFree, season)).result();
    }

    // Zero days is a plain restart and sign-in at the same moment, which shows what a second visit
    // on one day does.
    void ComeBackIn(int days) {
        nowMs += days * 24 * Define::hourToMs;
        Restart();
        client->SignIn();
    }

    int PackageMails() {
        int count = 0;
        Arrange([&](const servers::Account& account) {
            for (const servers::Mail& mail : servers::Mailbox(account).Mails()) {
                count += mail.mailId == servers::Mail::kDailyPackage;
            }
        });
        return count;
    }
};

TEST_F(ShopKindsTest, LimitedEntriesAreNotSoldTwice) {
    const int daily = std::stoi(client->refresh.dailyshop());
    // The day's entry is read from the refresh data because it changes with the date; the other
    // ids are fixed.
    for (const int id : {daily, 54001, 55001, 56001, 56003, 59001}) {
        EXPECT_EQ(Buy(id), OneMessage::RESULT_SUCCESS) << id;
        // Adding both currencies up lets one comparison notice a charge in either of them when the
        // second purchase is refused.
        const int64_t wealth = Count(ItemID::Vorava) + Count(ItemID::Beads);
        EXPECT_NE(Buy(id), OneMessage::RESULT_SUCCESS) << id;
        EXPECT_EQ(Count(ItemID::Vorava) + Count(ItemID::Beads), wealth) << id;
    }
}

TEST_F(ShopKindsTest, TheFurnitureOfTheWeekIsSoldOnceAWeek) {
    // "firstDay,lastDay|furniture,money,timesBought"
    const auto offered = [&] {
        const std::string& schedule = client->refresh.furnituresellschedule();
        // In "3,9|120,50,0" the text after the bar is "120,50,0", and stoi stops at the comma:
        // 120.
        return std::stoi(schedule.substr(schedule.find('|') + 1));
    };
    const int piece = offered();
    EXPECT_EQ(Buy(piece), OneMessage::RESULT_SUCCESS);
    const int64_t beads = Count(ItemID::Beads);
    EXPECT_EQ(Buy(piece), OneMessage::RESULT_ALREADY_PROCESSED);
    EXPECT_EQ(Count(ItemID::Beads), beads);
    // Signing in again renews the refresh data. Two purchases were tried but only one went
    // through, so timesBought must read 1.
    client->SignIn();
    EXPECT_THAT(client->refresh.furnituresellschedule(), testing::EndsWith(",1"));

    ComeBackIn(7);
    // Were the same piece on offer a week later, the next two expectations would contradict each
    // other, so the test stops here.
    ASSERT_NE(offered(), piece);
    EXPECT_EQ(Buy(piece), OneMessage::RESULT_EXPIRED_DATA);
    EXPECT_EQ(Buy(offered()), OneMessage::RESULT_SUCCESS);
}

TEST_F(ShopKindsTest, WhatIsNotOnOfferIsRefused) {
    for (int id = 53001; id <= 53012; ++id) {
        const bool offered = client->refresh.dailyshop().find(std::to_string(id)) != std::string::npos;
        // The comparison works both ways: a listed id must sell, and an id that is not listed must
        // be refused.
        EXPECT_EQ(Buy(id) == OneMessage::RESULT_SUCCESS, offered) << id;
    }
    for (const int id : {0, 52001, 139999}) EXPECT_NE(Buy(id), OneMessage::RESULT_SUCCESS) << id;
}

TEST_F(ShopKindsTest, RedPointsBoughtAtAFullRechargeComeOnTopOfIt) {
    constexpr int kRedPointsOfTheDay = 53006;  // three for 500 Vorava
    while (client->refresh.dailyshop().find(std::to_string(kRedPointsOfTheDay)) == std::string::npos) ComeBackIn(1);
    // Three stages played, and the three points recharged since: the counter reads 8, full, again.
    for (int start = 0; start < 3; ++start) {
        EXPECT_EQ(client->Ask(OneMessage::STAGESTART, "stageId: 0").result(), OneMessage::RESULT_SUCCESS);
    }
    nowMs += 3 * PlayPoints::kRedChargingMs;
    ASSERT_EQ(Count(ItemID::RedFuzzet), 8);

    const OneMessage reply = client->Ask(OneMessage::SHOPBUY, fmt::format("id: {}", kRedPointsOfTheDay));
    ASSERT_EQ(reply.result(), OneMessage::RESULT_SUCCESS);
    EXPECT_THAT(reply.shopbuy().buyitem(), testing::ElementsAre(IsItem(ItemID::RedFuzzet, 3)));
    EXPECT_EQ(Count(ItemID::RedFuzzet), 11);
}

TEST_F(ShopKindsTest, OnlyTheFirstBeadsComeWithABonus) {
    Buy(50003);
    Buy(50003);
    // The first purchase brings 66, which is 55 and a fifth more, and the second the plain 55:
    // 1121 with the starting stock.
    EXPECT_EQ(Count(ItemID::Beads), 1000 + 66 + 55);
}

TEST_F(ShopKindsTest, APackageSendsOneMailOnEachLaterDayOfItsThirty) {
    Buy(54001);
    ComeBackIn(0);
    EXPECT_EQ(PackageMails(), 0);
    // Twenty-nine days later is the thirtieth day counting the purchase. The days missed in
    // between bring no mails of their own, and the second visit that day adds none.
    ComeBackIn(29);
    ComeBackIn(0);
    EXPECT_EQ(PackageMails(), 1);
    // On day 31 the package has run out: no further mail comes, and the same id can be bought
    // again.
    ComeBackIn(1);
    EXPECT_EQ(PackageMails(), 1);
    EXPECT_EQ(Buy(54001), OneMessage::RESULT_SUCCESS);
}

TEST_F(ShopKindsTest, APassRewardNeedsItsSeasonLevelAndTrack) {
    EXPECT_EQ(Claim(true, 1), OneMessage::RESULT_MISMATCH_SEASON);
    EXPECT_EQ(Claim(false), OneMessage::RESULT_NON_PASS_TICKET);
    EXPECT_EQ(Claim(true), OneMessage::RESULT_SUCCESS);
    // The repeated claim fails on the level, not as a reward already received.
    EXPECT_EQ(Claim(true), OneMessage::RESULT_MISMATCH_LEVEL);
}

TEST_F(ShopKindsTest, DrawsEndWithTheAdsAndTheTickets) {
    const auto draw = [&](int type) {
        return client->Ask(OneMessage::YARNDRAW, fmt::format("drawType: {}", type)).result();
    };
    // Type 4 is granted twice and refused the third time. Type 3 fails at once because the account
    // holds no ticket, and type 5 is turned down as bad data.
    EXPECT_EQ(draw(4), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(draw(4), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(draw(4), OneMessage::RESULT_ERROR_MAX);
    EXPECT_EQ(draw(3), OneMessage::RESULT_MISMATCH_YARNDRAWTICKET);
    EXPECT_EQ(draw(5), OneMessage::RESULT_ERROR_DATA);
}

}  // namespace
