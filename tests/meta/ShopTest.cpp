/*
 * Sets the shop's lists, ad counts and attendance in UserInfo and checks what the shop, the pass
 * and the check-in board make of them. The screens read these values when they are built or
 * refreshed, so a test changes them first and then opens or rebuilds the screen.
 */
#include "meta/attendance/Pop_Attendance.h"
#include "meta/capsule/Pop_Roulette.h"
#include "meta/shop/Tab_Shop.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"
#include "ui/AlarmDot.h"

namespace {

class ShopTest : public ClientTest {
protected:
    void SetUp() override { Play("lobby"); }
};

TEST_F(ShopTest, OnlyOffersThatRunTodayTakeCells) {
    const int today = UserInfo::nowDay();
    // The first four offers ended yesterday. Of the two that run today, 55003 takes the one cell
    // as Sweet Treats, and 55999 takes none. An offer with today as both its first and last day is
    // running.
    UserInfo::eventShop.assign(4, {55001, today - 9, today - 1});
    UserInfo::eventShop.push_back({55999, today, today});
    UserInfo::eventShop.push_back({55003, today, today});
    UserInfo::dailyShop.clear();
    Play(
        "tap tabShop\n"
        "see event_Items Sweet Treats\n"
        "gone event_Items[1]\n"
        "gone daily_Items");
}

// A rebuild fills event and daily cells from the front; those beyond today's lists keep what they showed.
TEST_F(ShopTest, OffersThatHaveEndedKeepTheirCellsUntilANewOneTakesThem) {
    // Counts from index 0 up to the first cell that is not visible, so a gap would end the count
    // early.
    const auto shown = [](const char* cells) {
        int count = 0;
        while (drive::FindVisible(fmt::format("{}[{}]", cells, count))) ++count;
        return count;
    };
    const int today = UserInfo::nowDay();
    UserInfo::eventShop = {{55001, today, today}, {55003, today, today}};
    Play("tap tabShop\nsee event_Items[1] Sweet Treats");
    EXPECT_EQ(shown("event_Items"), 2);
    const int dailies = shown("daily_Items");
    // Without any daily cells the last comparison would hold as 0 == 0 and prove nothing.
    ASSERT_GT(dailies, 0);

    // 55003 moves to the front and is now the one running offer, so the rebuild fills cell 0 with
    // it. Cell 1 is not touched and still shows Sweet Treats from the first build, which is why
    // both read the same.
    UserInfo::eventShop = {{55003, today, today}, {55001, today - 1, today - 1}};
    UserInfo::dailyShop.clear();
    // The tab is already open, so the rebuild is called directly.
    Tab_Shop::Instance->SettingUI();
    Play("see event_Items Sweet Treats\nsee event_Items[1] Sweet Treats");
    EXPECT_EQ(shown("event_Items"), 2);
    EXPECT_EQ(shown("daily_Items"), dailies);
}

// As the rest of the reply, whether or not the player stays to close the reward.
TEST_F(ShopTest, AWatchedAdCountsAsSoonAsItsRewardComes) {
    const int watched = UserInfo::adViewCount[UserInfo::kVoravaAd];
    Play("tap btnGold\ntap goldAd\ntap SystemUI/btnOk\nsee Pop_Reward");
    EXPECT_EQ(UserInfo::adViewCount[UserInfo::kVoravaAd], watched + 1);
}

TEST_F(ShopTest, TheShopTabsDotGoesWithTheLastAdDrawOfTheDay) {
    const auto dotShown = [] {
        // The dot's own visible flag is read, because a dot that is switched off can still be
        // among the children.
        const auto dots = drive::FindVisible("tabShop")->GetAllInChildren<AlarmDot>();
        return dots.size() == 1 && dots.front()->node->visible;
    };
    UserInfo::adViewDrawYarn = 0;
    // The count was written past the code that draws, so the dot has to be refreshed by hand.
    Pop_Roulette::RefreshAlarm();
    EXPECT_TRUE(dotShown());
    UserInfo::adViewDrawYarn = Define::rouletteAdViewMaxCount;
    Pop_Roulette::RefreshAlarm();
    EXPECT_FALSE(dotShown());
}

TEST_F(ShopTest, AClaimForAnEndedSeasonStartsTheNextOneOnce) {
    const int season = UserInfo::seasonInfo().seasonid();
    const int pattern = UserInfo::passPatternIndex;
    Play(
        "server refuse ExpReward 32\n"
        "tap btnBattlePass\n"
        "tap level_1/getFreeBtn\n"
        "see SystemUI A new season has begun.\n"
        "tap SystemUI/btnOk\n"
        "run 3");
    EXPECT_EQ(UserInfo::seasonInfo().seasonid(), season + 1);
    EXPECT_NE(UserInfo::passPatternIndex, pattern);

    // Time goes on before the last check, which gives a second start of the season the chance to
    // happen.
    Play(
        "skip 420\n"
        "run 3\n"
        "server agrees");
}

TEST_F(ShopTest, ARefusedClaimIsToldByTheResultsName) {
    // A name the texts know is translated; one they do not is shown as it is.
    const struct {
        const char* code;
        const char* shown;
    } cases[] = {{"102", "You already have that reward."}, {"39", "RESULT_MISMATCH_FURNITURE"}};
    // A refused claim leaves the reward untaken, so the second round can tap the same button.
    // Closing the reward popup and skipping ahead clears the screen for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Play(std::string("server refuse ExpReward ") + c.code +
             "\n"
             "tap btnBattlePass\n"
             "tap level_1/getFreeBtn\n"
             "see SystemUI " +
             c.shown +
             "\n"
             "tap Pop_BattlePassReward/closeBtn\n"
             "skip 5\n"
             "server agrees");
    }
}

TEST_F(ShopTest, TheAttendanceBoardStampsItsDaysAndBonuses) {
    // Ten days checked: the days count from 0, so day[9] is today and day[10] has no stamp yet. Of
    // the bonuses, the one for ten days is stamped and the one for twenty is not.
    UserInfo::attendance.set_checkcount(10);
    UserInfo::attendanceCheck.set_sendaccruedreward(10);
    Pop_Attendance::Create();
    Play(
        "see day[9]/imgTodayRect\n"
        "see SystemUI Your check-in bonus has been sent by mail.\n"
        "gone day[10]/imgChecks\n"
        "see continue10/imgChecks\n"
        "gone continue20/imgChecks\n"
        "tap Pop_Attendance/btnClose\n"
        "gone Pop_Attendance");

    // Just the count of days changes here. With 20 the board is complete, so the bonus for twenty
    // days is stamped and no day is marked as today.
    UserInfo::attendance.set_checkcount(20);
    Pop_Attendance::Create();
    Play(
        "see completeObject\n"
        "see continue20/imgChecks\n"
        "gone imgTodayRect\n"
        "tap day[1]/btnItems\n"  // a stamped day still says what it gave
        "see descript Magnifier");
}

}  // namespace
