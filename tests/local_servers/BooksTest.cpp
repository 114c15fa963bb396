/*
 * Checks what the servers keep for an account: tutorial gifts, ads, check-ins, mail, furniture
 * boxes, the season pass and missions. A test either asks through the client, as the game would,
 * or uses Arrange to work on the account's records directly, and both see the same account. Days
 * pass only as nowMs is moved. Where the real game tables would make the numbers hard to foresee,
 * WithTables puts small ones in their place for one action.
 */
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Mailbox.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/realm/Handler.h"
#include "tests/support/ServersTest.h"

namespace servers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ServersBooks = ServersTest;

TEST_F(ServersBooks, TutorialGiftsAreGivenOnce) {
    client->SignIn();
    const auto finish = [&](const char* fields) { return client->Ask(OneMessage::UPDATETUTORIAL, fields); };
    // A finished step is a bit of a 64-bit number, so 28 sets bit 28, and 64 is the first index
    // without a bit.
    EXPECT_THAT(finish("index: 28").updatetutorial().item(), ElementsAre(IsItem(30052, 3)));
    EXPECT_THAT(finish("index: 28").updatetutorial().item(), IsEmpty());
    EXPECT_EQ(finish("index: 64").result(), OneMessage::RESULT_ERROR_INVALID);

    // Without isSkp the request only reads the bits. With it, bit 32 is set as well.
    EXPECT_EQ(client->Ask(OneMessage::SKIPTUTORIAL).skiptutorial().skipbit(), int64_t{1} << 28);
    EXPECT_TRUE(client->Ask(OneMessage::SKIPTUTORIAL, "isSkp: true").skiptutorial().skipbit() >> 32 & 1);
    // Still three: skipping does not give the gift of a step that was already finished.
    EXPECT_EQ(Count(30052), 3);
    EXPECT_EQ(Count(30004), 3);

    // The welcome's yarn is the one the account began with: one copy, not two.
    client->SignIn();
    ASSERT_EQ(client->account.yarn_size(), 1);
    EXPECT_EQ(client->account.yarn(0).number(), 1);
}

TEST_F(ServersBooks, AdsHaveDailyAndStockLimits) {
    client->SignIn();
    const auto watch = [&](int id) { return client->Ask(OneMessage::ADVIEWREWARD, fmt::format("id: {}", id)); };
    for (int i = 0; i < 3; ++i) EXPECT_THAT(watch(20001).adviewreward().itemcontent(), IsItem(20001, 1000));
    EXPECT_EQ(watch(20001).result(), OneMessage::RESULT_ERROR_MAX);
    // The second ad gives 5 where the first gave 15, and a third is refused.
    for (const int count : {15, 5}) EXPECT_THAT(watch(30051).adviewreward().itemcontent(), IsItem(30051, count));
    EXPECT_EQ(watch(30051).result(), OneMessage::RESULT_ERROR_MAX);
    EXPECT_EQ(watch(20002).result(), OneMessage::RESULT_ERROR_FUNCTION);
    EXPECT_TRUE(watch(20011).adviewreward().has_furniturebox());

    client->SignIn();
    // The count of watched ads is kept with the account, so a new sign-in does not reset it.
    EXPECT_EQ(client->refresh.adviewgold(), 3);
    nowMs += Define::dayToMs;
    EXPECT_EQ(watch(20001).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersBooks, AClockPutBackGrantsNothingUntilTheDayAfterTheLastOneCounted) {
    client->SignIn();
    const auto checkIn = [&] { return client->Ask(OneMessage::ATTENDANCECHECK).result(); };
    const auto watch = [&] { return client->Ask(OneMessage::ADVIEWREWARD, "id: 20001").result(); };
    nowMs += Define::dayToMs;
    EXPECT_EQ(checkIn(), OneMessage::RESULT_SUCCESS);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(watch(), OneMessage::RESULT_SUCCESS);

    // The steps add up: one day back, two days back, then the counted day again. All three are
    // refused, since none is later than the last day counted.
    for (const int64_t step : {-Define::dayToMs, -Define::dayToMs, 2 * Define::dayToMs}) {
        nowMs += step;  // the day before, two days before, and the day that counted again
        EXPECT_EQ(checkIn(), OneMessage::RESULT_ALREADY_PROCESSED) << nowMs;
        EXPECT_EQ(watch(), OneMessage::RESULT_ERROR_MAX) << nowMs;
    }
    nowMs += Define::dayToMs;
    EXPECT_EQ(checkIn(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(watch(), OneMessage::RESULT_SUCCESS);
    client->SignIn();
    // Only the two check-ins that succeeded count; the refused ones leave no trace.
    EXPECT_EQ(client->account2.attendance().checkcount(), 2);
}

// Clears the account's own list, so that a test finds only the mail it causes.
void EmptyMailbox(const Account& account) {
    Mailbox(account).Mails().clear();
}

TEST_F(ServersBooks, BoxesWithoutRoomBecomeMailThatLastsFifteenDays) {
    Arrange(EmptyMailbox);
    ++nowMs;
    Arrange([](const Account& account) {
        // Of thirty boxes 28 find room, and the other two become the two mails below.
        EXPECT_EQ(Inventory(account).Give(40102, 30).boxes.size(), 28u);
        // A full store can give no box for the plays, so only five of the seven are counted.
        const Furniture::Plays plays = Furniture(account).CountPlays(7);
        EXPECT_FALSE(plays.box);
        EXPECT_THAT(plays.counterChange, IsItem(20011, 5));
    });
    client->SignIn();
    const auto mails = [&] { return client->Ask(OneMessage::LOBBYCHECK).lobbycheck().maillist(); };
    // Both mails are made in the same millisecond, so the second is stamped one later to tell them
    // apart.
    EXPECT_THAT(mails(), ElementsAre(fmt::format("{},81003,40102,1,-,-", nowMs),
                                     fmt::format("{},81003,40102,1,-,-", nowMs + 1)));
    // The first mail is now exactly fifteen days old and gone. The second, stamped a millisecond
    // later, is still there.
    nowMs += 15 * Define::dayToMs;
    EXPECT_EQ(mails().size(), 1);
}

TEST_F(ServersBooks, AnAdForPlaysThatCouldNotAllCountIsRefusedBeforeItIsCounted) {
    client->SignIn();
    Arrange([](const Account& account) {
        // Asking for the most boxes there can be fills the store, whatever it held before.
        Inventory(account).Give(40101, Furniture::kMostBoxes);
        Inventory(account).SetCount(ItemID::FurnitureBoxCount, 1);
    });
    const auto watch = [&] { return client->Ask(OneMessage::ADVIEWREWARD, "id: 20011"); };
    // The ad is worth five plays, and 1 + 5 is more than the five that can wait without room for a
    // box. The refusal leaves the counter as it was.
    EXPECT_EQ(watch().result(), OneMessage::RESULT_ERROR_MAX);
    EXPECT_EQ(Count(ItemID::FurnitureBoxCount), 1);

    // With room for one box, both of the day's ads still count in full.
    Arrange([](const Account& account) {
        Furniture::Record& owned = Furniture(account).record;
        owned.boxes.erase(owned.boxes.begin());
    });
    EXPECT_TRUE(watch().adviewreward().has_furniturebox());
    // 1 + 5 makes six plays: five buy the box that had room, and one is left. The store is full
    // again, so the next ad is refused.
    EXPECT_EQ(Count(ItemID::FurnitureBoxCount), 1);
    EXPECT_EQ(watch().result(), OneMessage::RESULT_ERROR_MAX);
    Arrange([](const Account& account) { Inventory(account).SetCount(ItemID::FurnitureBoxCount, 0); });
    // From 0 the five plays fit without a box. This is the second ad that counts today, so the
    // refusals used none up.
    EXPECT_THAT(watch().adviewreward().itemcontent(), IsItem(ItemID::FurnitureBoxCount, 5));
    EXPECT_EQ(Count(ItemID::FurnitureBoxCount), 5);
}

TEST_F(ServersBooks, ThePassAllowsOneNewNameAndEndsWithTheMonth) {
    client->SignIn();
    const int season = client->account.seasonpassinfo().seasonid();
    const auto rename = [&] { return client->Ask(OneMessage::CHANGENAME, "name: 'Knit'").result(); };
    EXPECT_EQ(rename(), OneMessage::RESULT_NON_PASS_TICKET);
    Arrange([](const Account& account) {
        Inventory(account).Give(ItemID::BattlePass, 1);
        SeasonPass(account).AddExp(40);
    });
    EXPECT_EQ(rename(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(rename(), OneMessage::RESULT_ALREADY_USE_FUNCTION);

    // No month is longer than 31 days, so the clock leaves the one in which the pass was bought.
    nowMs += 31 * Define::dayToMs;
    client->SignIn();
    // Fields at their defaults are left out of the JSON, so a lone seasonId shows that the pass,
    // its experience and the used name change are gone. The doubled braces are fmt's way to write
    // single ones.
    EXPECT_EQ(ToJsonText(client->account.seasonpassinfo()), fmt::format(R"({{"seasonId":{}}})", season + 1));
}

/// Runs `action` on the account as if the tables were `tables`.
void WithTables(const GameTables& tables, const Account& account, const std::function<void(const Account&)>& action) {
    const Realm& real = account.realm;
    // Everything but the tables is the real realm's, so changes reach the real account. The list
    // of pushes is not handed over, so `action` sees only those it causes.
    Realm realm{tables, real.stages, real.content, real.dice, real.transaction, real.now, real.today};
    action(Account(realm, account.uuid));
}

TEST_F(ServersBooks, MissionProgressTravelsAsIncrementsInOnePush) {
    GameTables tables;
    // Achievement 1 wants five ads, daily missions 11 and 12 want two each, and mission 10 wants
    // one daily mission cleared. The day's pattern holds only 10 and 11, so 12 must never show up.
    tables.achievementDatas = {{1, AchievementType::AD_COUNT, 0, {5}}};
    tables.dailyMissionDatas = {{10, AchievementType::DAILY_MISSION_CLEAR, 0, {1}},
                                {11, AchievementType::AD_COUNT, 0, {2}},
                                {12, AchievementType::AD_COUNT, 0, {2}}};
    tables.dailyPatternDatas = {{0, {10, 11}}};
    const auto countAds = [&](int amount) {
        std::map<int, int> increments;
        Arrange([&](const Account& real) {
            WithTables(tables, real, [&](const Account& account) {
                Missions(account).Count(AchievementType::AD_COUNT, 0, amount);
                // However many missions one count moves, they share a single push.
                ASSERT_EQ(account.realm.pushes.size(), 1u);
                for (const Achieve& entry : account.realm.pushes[0].message.missionprogress().achieve()) {
                    increments[entry.id()] += entry.progress();
                }
                // Mission 10 moves only when 11 is cleared. Claiming 11 at that moment takes it
                // out of later counts on the same day.
                if (increments.contains(10)) Missions(account).DailyMission(11)->set_progress(Missions::kClaimed);
            });
        });
        return increments;
    };
    using testing::Pair;
    EXPECT_THAT(countAds(1), ElementsAre(Pair(1, 1), Pair(11, 1)));
    // Mission 11 goes from 1 to 3, past its goal of 2, and the whole increment is reported.
    // Clearing it moves mission 10 by one.
    EXPECT_THAT(countAds(2), ElementsAre(Pair(1, 2), Pair(10, 1), Pair(11, 2)));
    EXPECT_THAT(countAds(1), ElementsAre(Pair(1, 1)));
    nowMs += Define::dayToMs;
    // A new day starts mission 11 afresh, while the achievement goes on from the day before.
    EXPECT_THAT(countAds(1), ElementsAre(Pair(1, 1), Pair(11, 1)));
}

TEST_F(ServersBooks, AReportThatCountsForNothingIsAnsweredWithoutIt) {
    client->SignIn();
    // An entry that nothing counts under is left out of the reply and does not make the request
    // fail.
    const OneMessage reply = client->Ask(OneMessage::MISSIONPROGRESS, "achieve { id: -7 progress: 3 }");
    EXPECT_EQ(reply.result(), OneMessage::RESULT_SUCCESS);
    EXPECT_THAT(reply.missionprogress().achieve(), IsEmpty());
}

TEST_F(ServersBooks, CheckInsWalkThePatternAndMailTheirBonuses) {
    GameTables tables;
    AttendData pattern{.CAReward_10 = {ItemID::Beads, 10}, .CARewards_20 = {{ItemID::Beads, 20}, {30001, 1}}};
    // The reward's amount equals its day, so the amount alone shows which day was paid.
    for (int day = 1; day <= 20; ++day) pattern.attendReward.push_back({ItemID::Vorava, day});
    // Two patterns, so that the check-in after the twentieth has a next one to move to.
    tables.attendPatternData.patternDatas = {pattern, pattern};
    OneMessage request;
    request.set_type(OneMessage::ATTENDANCECHECK);

    Arrange(EmptyMailbox);
    // Makes 21 check-ins: day 19 is the last of the first pattern, and day 20 is index 0 of the
    // second and pays 1 again.
    for (int day = 0; day <= 20; ++day, nowMs += Define::dayToMs) {
        Arrange([&](const Account& real) {
            WithTables(tables, real, [&](const Account& account) {
                // Asked of the handler directly, because a request from the client would be
                // answered with the real tables.
                const OneMessage::AttendanceCheck reply = Handler::Answer(account, request).attendancecheck();
                EXPECT_THAT(reply.reward(), IsItem(20001, day % 20 + 1));
                EXPECT_EQ(reply.rewardidx(), day % 20);
                EXPECT_EQ(reply.pattenidx(), day / 20);
                EXPECT_EQ(reply.sendaccruedreward() > 0, day == 9 || day == 19);
                // The tenth check-in mails one bonus, and the twentieth adds two, which makes
                // three.
                EXPECT_EQ(Mailbox(account).Mails().size(), day < 9 ? 0u : day < 19 ? 1u : 3u);
                // A second check-in on the same day is refused. Called directly, the handler
                // throws the refusal instead of putting it in a reply.
                EXPECT_THROW(Handler::Answer(account, request), Refusal);
            });
        });
    }
}

}  // namespace
}  // namespace servers
