/*
 * Feeds daily refresh messages to the player's state and checks what ends up in shops, missions,
 * scores and daily limits. The fixture logs in, and Refresh applies a message given as text.
 * Unreadable records must be passed over without losing the readable ones around them, repeated
 * refreshes must not add things twice, and registered actions must run in a fixed order.
 */
#include "tests/state/PlayerTest.h"

namespace {

using DailyRefreshTest = PlayerTest;
using Offer = UserInfo::SerShopDailyItem;
using Sale = UserInfo::SerShopSellSchedule;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST_F(DailyRefreshTest, SkipsWhatItCannotReadAndAppliesTheRest) {
    Login("", "campingCarInfo {maxScore: 50}");
    Log::Reader log;
    // Good and bad records are mixed within the same fields. For the unlimited items, 20004 lacks
    // its value and the second 30001 is a repeat, so the first value of 99 stands and the warning
    // speaks of 2 records.
    Refresh(R"(day: 19680 adViewRedPoint: 2 mission {id: 101 progress: 3} mission {id: 101 progress: 0}
               dailyShop: "30001,2/x,1/5/30003,0/" itemSellSchedule: ["", "7,1", "8,100,106"]
               furnitureSellSchedule: "100|" useUnlimitedItem: "20004/30001,99/30001,5"
               campingCarScore: [70, 1000] campingCarShopBuy: "?/40121,1" pointSend: "friend"
               dailyFavorabilityData: "1/0:1,9:1,x,2:1" dailyFavorabilityGiftData: "110000:2,110001")");

    EXPECT_THAT(UserInfo::dailyShop, ElementsAre(Offer{30001, 2}, Offer{30003, 0}));
    EXPECT_THAT(UserInfo::eventShop, ElementsAre(Sale{8, 100, 106}));
    EXPECT_THAT(UserInfo::unlimitedItems, ElementsAre(Pair(30001, 99)));
    EXPECT_THAT(UserInfo::buyCampingCarShopIds, ElementsAre(Pair(40121, 1)));
    EXPECT_THAT(UserInfo::friendSendVoravaCooldowns, ElementsAre("friend"));
    EXPECT_EQ(UserInfo::adViewCount[UserInfo::kRedPointAd], 2);
    EXPECT_EQ(UserInfo::dailyPatternIndex, 3);
    EXPECT_TRUE(UserInfo::RemainMissionComplete());
    EXPECT_EQ(UserInfo::Mission.at(102).id(), 102);
    EXPECT_EQ(UserInfo::userTrailerSystemData.totalScore, 70);
    // The best score was 50 at login, and the new 70 raises it.
    EXPECT_EQ(UserInfo::userTrailerSystemData.GetTrailerdata(0)->bestScore, 70);
    std::vector<std::string> warnings;
    for (const Log::Entry& entry : log.Take()) {
        if (entry.level == Log::Level::Warning) warnings.push_back(entry.text);
    }
    // Each text says once what it passed over; a bought trailer-shop entry that cannot be read ends silently.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("daily shop"), HasSubstr("\"7,1\""), HasSubstr("furniture of the day"),
                                      HasSubstr("2 records of the unlimited items"), HasSubstr("daily missions")));

    // A reference, so the checks after the later refreshes see the new values.
    const UserFavorabilityData& left = UserInfo::userFavorabilityData;
    EXPECT_FALSE(left.CanMainYarn());
    // What is left is the opposite of what was used: trailers 0 and 2 are listed as used and have
    // none left, while 1 is not listed and keeps its one. The unknown 9 and the x are ignored.
    EXPECT_THAT((std::array{left.GetTrailerCount(0), left.GetTrailerCount(1), left.GetTrailerCount(2)}),
                ElementsAre(0, 1, 0));
    // Two of three gifts of the plain yarn are used. The rare one has no number in its record and
    // keeps all three.
    EXPECT_EQ(left.GetGiftCount(kPlainYarn), 1);
    EXPECT_EQ(left.GetGiftCount(kRareYarn), 3);

    Refresh(R"(dailyFavorabilityData: "0/-1")");
    EXPECT_TRUE(left.CanMainYarn() && left.CanTrailer(0));
    // A refresh without this record leaves nothing to do for the day, which differs from the
    // record above that says nothing was used.
    Refresh("");
    EXPECT_FALSE(left.CanMainYarn() || left.CanTrailer(1));
}

TEST_F(DailyRefreshTest, PutsTheFurnitureOfTheDayIntoTheShopOnce) {
    const std::string refresh = R"(furnitureSellSchedule: "100,106|120001,20002,1/120002,20001,0")";
    Refresh(refresh);
    // The login between two equal refreshes must neither lose the offer nor lead to a second shop
    // entry.
    Login();
    Refresh(refresh);

    EXPECT_EQ(UserInfo::EventShop(kChair), (Sale{kChair, 100, 106}));
    EXPECT_EQ(UserInfo::GetShopBuyCount(kChair), 1);
    ASSERT_EQ(DataMgr::shopDatas.size(), 1U);
    EXPECT_EQ(DataMgr::shopDatas[0]->moneyID, ItemID::Beads);
    EXPECT_EQ(DataMgr::shopDatas[0]->price, 35);
}

TEST_F(DailyRefreshTest, RunsActionsInTheOrderOfTheirNamesWhileTheyChangeTheList) {
    // Names run in descending order: shop, mission, friends. A second action under the name shop
    // replaces the first, so "old" is not heard.
    std::string ran;
    UserInfo::AddDailyRefreshAction("shop", [&] { ran += "old "; });
    UserInfo::AddDailyRefreshAction("mission", [&] {
        // The action removes itself and the one that is due next, then goes on writing. The list
        // must cope with both changes while it is being run.
        UserInfo::RemoveDailyRefreshAction("mission");
        UserInfo::RemoveDailyRefreshAction("friends");
        ran += "mission ";
    });
    UserInfo::AddDailyRefreshAction("friends", [&] { ran += "friends "; });
    UserInfo::AddDailyRefreshAction("shop", [&] { ran += "shop "; });

    Refresh("");
    Refresh("");
    // Removing the user info also clears the actions, so the third refresh adds nothing.
    UserInfo::RemoveUserInfo();
    Refresh("");
    EXPECT_EQ(ran, "shop mission shop ");
}

}  // namespace
