/*
 * Tests the mail list and what the lobby shows on entering. Receive turns ages and field texts
 * into a server reply, lets UserInfo read it and returns the list as short strings. EnterLobby
 * logs in with a given tutorial state and last check-in day, then starts the attendance and notice
 * check. That check may leave a request waiting, and the test's answer or refusal decides which
 * screens follow.
 */
#include "tests/state/PlayerTest.h"

namespace {

using testing::ElementsAre;

class PlayerMailTest : public PlayerTest {
protected:
    // Each mail as its age in milliseconds and the fields after its time.
    static std::vector<std::string> Receive(const std::vector<std::pair<int64_t, std::string>>& mails) {
        OneMessage::LobbyCheck reply;
        // Ages are counted back from the server's clock, so the time written into a mail fits
        // whatever the clock says in that test.
        for (const auto& [age, rest] : mails) reply.add_maillist(std::to_string(UserInfo::nowServerMs() - age) + rest);
        UserInfo::SettingUserMail(reply);

        std::vector<std::string> shown;
        for (const UserMailData& mail : UserInfo::userMailDataList) {
            shown.push_back(fmt::format("{}|{}|{}x{}", mail.titleKey, mail.contentKey, mail.itemID, mail.itemCount));
        }
        return shown;
    }

    static void EnterLobby(int64_t tutorial, int lastCheckDay) {
        Login(fmt::format("tutorial: {} seasonPassInfo {{seasonId: 9}}", tutorial), "",
              fmt::format("attendance {{lastCheckDay: {}}}", lastCheckDay));
        // The flag stays set once notices were shown, and without clearing it a second entry in
        // the same test would show none.
        UserInfo::noticeCheck = false;
        UserInfo::CheckAttendanceAndNotice();
    }

    // The tutorial state has one bit per step; the notice tests need this one set.
    static constexpr int64_t kLineWorldDone = int64_t{1} << static_cast<int>(TutorialType::LineWorld_2);
};

TEST_F(PlayerMailTest, ReadsEachKindOfMailAndWhatThereIsOfShortOnes) {
    DataMgr::tables.mailDatas[80001] = {80001, "_hello", "_welcome", {20002, 30}};
    UserInfo::localData.lngIndex = 2;

    // Ages grow down the list to match its order, newest first. 80001 takes its texts and item
    // from the table row. With language index 2 the third part of "a/b/c" is used, and a text with
    // fewer parts gives its first. An item that is missing or not a number becomes 0x0.
    EXPECT_THAT(Receive({{1, ",80001,0,0,t,c"},
                         {2, ",81000,5,1,t,c"},
                         {3, ",82005,5,1,Ann/3,c"},
                         {4, ",83001,0,0,a/b/c,x/y/z"},
                         {5, ",83001,0,0,a/b/c,x"},
                         {6, ",83001,0,0,a/b,x/y/z"},
                         {7, ",1,many"},
                         {8, ""}}),
                ElementsAre("_hello|_welcome|20002x30", "t|c|5x1", "_mailtitle_82005|_mailcontent_82005|5x1", "c|z|0x0",
                            "c|x|0x0", "a|x|0x0", "||0x0"));
    EXPECT_THAT(UserInfo::userMailDataList[2].strs, ElementsAre("Ann", "3"));
    EXPECT_EQ(screens.Take(), "mail-on");
}

TEST_F(PlayerMailTest, KeepsFifteenDaysOfMailNewestFirst) {
    constexpr int64_t kKept = 15 * Define::dayToMs;
    // The limit is exclusive: a mail one millisecond short of fifteen days stays, and one of
    // exactly fifteen days is gone.
    EXPECT_THAT(Receive({{kKept - 1, ",1,0,0,old"}, {kKept, ",1"}, {kKept + 1, ",1"}, {0, ",1,0,0,new"}}),
                ElementsAre("new||0x0", "old||0x0"));
}

TEST_F(PlayerMailTest, TheSameDaysNoticesShowOnceAndNotDuringTheFirstTutorials) {
    EnterLobby(0, 0);
    EXPECT_TRUE(server.waiting.empty());

    // Stops every event banner for this player, so only the grand prix and the notice are left to
    // show.
    UserInfo::localData.eventStopDatas.assign(100, true);
    EnterLobby(kLineWorldDone, UserInfo::nowDay());
    // A second check on the same day adds no screen to those of the first.
    UserInfo::CheckAttendanceAndNotice();
    EXPECT_EQ(screens.Take(), "grandprix notice");

    // A clock put back before the last check-in asks for none, as on that day.
    EnterLobby(kLineWorldDone, UserInfo::nowDay() + 1);
    EXPECT_TRUE(server.waiting.empty());
    EXPECT_EQ(screens.Take(), "grandprix notice");
}

TEST_F(PlayerMailTest, ANewDayChecksAttendanceAndShowsEverythingAgain) {
    UserInfo::localData.noticeGrandprixStop = true;
    EnterLobby(kLineWorldDone, UserInfo::nowDay() - 1);
    // After a refusal nothing is shown and the day is not marked as done, so the next call asks
    // again.
    server.Refuse();
    EXPECT_EQ(screens.Take(), "");

    UserInfo::CheckAttendanceAndNotice();
    server.Answer(fmt::format(R"(attendanceCheck {{rewardIdx: 9 sendAccruedReward: 1 reward {{id: 21004 number: 1}}
                                                  useUnlimitedItem: "20004,{}"}})",
                              UserInfo::nowServerMs() + 1000));
    EXPECT_EQ(screens.Take(), UserInfo::bannerDatas.empty() ? "grandprix notice attendance" : "grandprix banner0");
    // The reward index counts from zero, so index 9 makes ten check-ins.
    EXPECT_EQ(UserInfo::attendance.checkcount(), 10);
    EXPECT_EQ(UserInfo::attendance.lastcheckday(), UserInfo::nowDay());
    EXPECT_TRUE(UserInfo::CheckUseUnlimitedItem(ItemID::RedFuzzet));
    // The reply does not put its reward among the items. A lobby check is waiting afterwards, and
    // its answer brings the mail.
    EXPECT_FALSE(UserInfo::ContainsItem(21004));
    EXPECT_FALSE(UserInfo::localData.noticeGrandprixStop);

    server.Answer(fmt::format(R"(lobbyCheck {{mailList: "{},1"}})", UserInfo::nowServerMs()));
    EXPECT_EQ(UserInfo::userMailDataList.size(), 1U);
}

}  // namespace
