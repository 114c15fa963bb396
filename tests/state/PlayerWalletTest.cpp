/*
 * Checks how UserInfo changes and reports balances, stock and play points. A test logs in with a
 * record in text form, then grants, spends or lets virtual time pass, and reads the result back
 * through the getters. Play points depend on the server time as well as on the stored count, so
 * their tests move the clock with Time::Skip. The shortage tests also follow the prompts:
 * FakeScreens answers at once, while an ad reward waits until the test answers through FakeServer.
 */
#include "data/PlayPoints.h"
#include "tests/state/PlayerTest.h"

namespace {

using PlayerWalletTest = PlayerTest;
using testing::ElementsAre;

constexpr int kRed = ItemID::RedFuzzet;

// The record is stamped with the server time of the call, so no recharge has built up yet. The
// doubled braces are how fmt writes a single one.
std::string RedPoints(int count) {
    return fmt::format("playPoint {{id: 20004 point: {} pointTimeMs: {}}}", count, UserInfo::nowServerMs());
}

TEST_F(PlayerWalletTest, OpensContainersAndAppliesCostsAsSent) {
    Login("gold: 40 itemInfo {id: 30003 number: 2}" + RedPoints(3));
    const Object bar;
    std::vector<int64_t> oldBalances;
    UserInfo::onVoravaAdded.Add(&bar, [&](int64_t before) { oldBalances.push_back(before); });
    std::vector<int> stocked;
    UserInfo::onStockChanged.Add(&bar, [&](int id) { stocked.push_back(id); });

    // The container is replaced by its contents, and its own number does not multiply them: 40
    // gold and 100 make 140, not 540. Red points go from 3 to 5, item 30003 from 2 to 1, and the
    // entry with id 0 is passed over.
    UserInfo::AddItem(Parsed<ItemContent>(R"(id: 1 item {id: 30003 number: -1} item {id: 0 number: 4}
        item {id: 40002 number: 5 item {id: 20001 number: 100} item {id: 110000 number: 1} item {id: 20004 number: 2}})"));

    EXPECT_EQ(UserInfo::VorAva(), 140);
    EXPECT_THAT(oldBalances, ElementsAre(40));
    EXPECT_THAT(stocked, ElementsAre(30003));
    EXPECT_EQ(UserInfo::GetItemCnt(30003), 1);
    EXPECT_EQ(UserInfo::GetRealPoint(kRed), 5);
    EXPECT_TRUE(UserInfo::ContainsYarn(kPlainYarn));
    EXPECT_FALSE(UserInfo::ContainsItem(40002) || UserInfo::ContainsItem(0));
}

TEST_F(PlayerWalletTest, PlayPointsRechargeSoonerWithTheMainYarnAndAreFreeWhileUnlimited) {
    Login("yarn {id: 110001 number: 1} delegateYarn {id: 110001}" + RedPoints(0));
    // The main yarn cuts the period to 1,620,000 ms. Three periods give 3 points and one is spent,
    // which leaves 2; the 20,000 ms already run of the fourth period are kept, so 1,600,000
    // remain.
    Time::Skip(3 * 1'620'000 + 20'000);
    UserInfo::ConsumeRedFuzzet(1);
    int remainMs = 0;
    EXPECT_EQ(UserInfo::GetRealPoint(kRed, remainMs), 2);
    EXPECT_NEAR(remainMs, 1'600'000, 4);  // the period is cut from a float product

    constexpr int64_t kMonthMs = 30 * Define::dayToMs;
    UserInfo::AddUnlimitedItem(fmt::format("20004,{}", UserInfo::nowServerMs() + kMonthMs));
    UserInfo::ConsumeRedFuzzet(1);
    EXPECT_EQ(UserInfo::GetRealPoint(kRed), 2);
    EXPECT_TRUE(UserInfo::CheckHavePoint(kRed, 99, false));
    EXPECT_EQ(UserInfo::GetUnlimitedItemdRemainTime(kRed), kMonthMs);

    // The end is inclusive: the item still holds at its very last millisecond and is over one
    // later.
    Time::Skip(kMonthMs);
    EXPECT_TRUE(UserInfo::CheckUseUnlimitedItem(kRed));
    Time::Skip(1);
    EXPECT_FALSE(UserInfo::CheckUseUnlimitedItem(kRed));
}

TEST_F(PlayerWalletTest, RedPointsGivenAtAFullRechargeComeOnTopOfIt) {
    Login(RedPoints(8));
    UserInfo::ConsumeRedFuzzet(1);
    Time::Skip(PlayPoints::kRedChargingMs);
    ASSERT_EQ(UserInfo::GetRealPoint(kRed), 8);

    // The recharged point must be counted before the grant is added: 8 less 1 is 7, the full
    // period makes it 8, and 3 more make 11. Adding to the stored 7 would give 10.
    UserInfo::AddItem(MakeItem(kRed, 3));
    EXPECT_EQ(UserInfo::GetRealPoint(kRed), 11);
    UserInfo::ConsumeRedFuzzet(1);
    EXPECT_EQ(UserInfo::GetRealPoint(kRed), 10);
}

TEST_F(PlayerWalletTest, BalancesBeyondTheRangeOfAnIntAreKeptWhole) {
    constexpr int64_t kBillions = 3'000'000'000;
    Login(fmt::format("gold: {0} cash: {0}", kBillions));
    EXPECT_EQ(UserInfo::GetHavePoint(ItemID::Vorava), kBillions);
    EXPECT_EQ(UserInfo::GetHavePoint(ItemID::Beads), kBillions);

    UserInfo::AddItem(MakeItem(ItemID::Vorava, -500));
    UserInfo::AddBeads(kBillions);
    EXPECT_EQ(UserInfo::GetHavePoint(ItemID::Vorava), kBillions - 500);
    EXPECT_EQ(UserInfo::GetHavePoint(ItemID::Beads), 2 * kBillions);
    // The need fits an int but the balance of 6,000,000,000 does not. Cut to 32 bits it would be
    // 1,705,032,704, and this check would fail.
    EXPECT_TRUE(UserInfo::CheckHavePoint(ItemID::Beads, 2'000'000'000, false));
}

TEST_F(PlayerWalletTest, WithoutARedPointRecordNothingChanges) {
    // The login has a record for another point alone. A grant must not create the red one, nor may
    // either call touch the 4 points of its neighbour.
    Login("playPoint {id: 20005 point: 4}");
    UserInfo::AddItem(MakeItem(kRed, 3));
    UserInfo::ConsumeRedFuzzet(1);
    EXPECT_EQ(UserInfo::GetRealPoint(kRed), 0);
    EXPECT_EQ(UserInfo::account.playpoint(0).point(), 4);
}

TEST_F(PlayerWalletTest, AShortageOffersWhatSuitsTheItem) {
    using Answer = UserInfo::CheckPointType;
    struct Case {
        int id;
        int need;
        std::string shown;
        // Stays empty when the callback is not called, which is what the last two rows with no
        // answer expect.
        std::optional<Answer> answer;
    };
    Login("gold: 10 itemInfo {id: 20009 number: 1}");
    // A need equal to the balance is met, so 10 of 10 passes and 11 does not. The move to the shop
    // depends on the screens agreeing to the question, as they do by default.
    const std::vector<Case> cases{
        {ItemID::Vorava, 10, "", Answer::Possible},  {ItemID::Vorava, 11, "question shop", Answer::MoveShop},
        {ItemID::YarnPick, 1, "", Answer::Possible}, {ItemID::YarnPick, 2, "toast", {}},
        {ItemID::YarnPick_Free, 1, "", {}},
    };
    for (const Case& expected : cases) {
        std::optional<Answer> answer;
        UserInfo::CheckHavePoint(expected.id, expected.need, [&](Answer given) { answer = given; });
        EXPECT_EQ(screens.Take(), expected.shown) << expected.id;
        EXPECT_EQ(answer, expected.answer) << expected.id;
    }
}

TEST_F(PlayerWalletTest, TheAdForAPlayPointAlwaysEndsInAnAnswer) {
    Login(RedPoints(0));
    // Leaves one ad for the day. Neither the ad that is not watched nor the refused reward uses it
    // up, since the third try still gets its offer.
    Refresh("adViewRedPoint: 14");
    std::string answers;
    const auto check = [&] {
        UserInfo::CheckHavePoint_AfterAD(kRed, 2, [&] { answers += "ok "; }, [&] { answers += "failed "; });
    };

    screens.watchesAds = false;
    check();  // the shortage is told before the offer
    EXPECT_EQ(screens.Take(), "toast question ad");

    screens.watchesAds = true;
    check();
    server.Refuse();
    screens.Take();
    check();
    // The ad gives 1 point where 2 are needed, and the answer is still "ok". The next check is
    // therefore short again, now without an offer.
    server.Answer("adViewReward {itemContent {id: 20004 number: 1}}");
    EXPECT_EQ(screens.Take(), "toast question ad reward");
    EXPECT_EQ(UserInfo::GetRealPoint(kRed), 1);

    check();  // that was the day's last ad
    EXPECT_EQ(screens.Take(), "toast");
    EXPECT_EQ(answers, "failed failed ok failed ");
}

}  // namespace
