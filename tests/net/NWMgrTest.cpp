/*
 * Plays the client through scripts of taps, expected sights and orders to the test servers, and
 * checks what NWMgr makes of the messages that arrive: sign-ins, pings, pushes, links and linked
 * accounts. Most tests first play "lobby" to be signed in, and then compare UserInfo or a count of
 * messages with what the script caused. The last two tests parse links and tokens without a
 * client.
 */
#include "data/DataMgr.h"
#include "engine/Engine.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/SignInService.h"
#include "net/NWMgr.h"
#include "net/account/JsonWebToken.h"
#include "net/account/LinkRequests.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ServersTest.h"
#include "tools/drive/ServerStep.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

class NWMgrTest : public ClientTest {
protected:
    // Counts the messages of a kind that arrive from now on.
    const int& Count(OneMessage::Type kind) {
        // References into a map stay valid when other kinds are added, so a test can keep several
        // counts at once.
        int& count = counts[kind];
        NWMgr::mainReader.onRead.Add(&listener, [&count, kind](OneMessage::Type type) { count += type == kind; });
        return count;
    }
    void LinkAccount() {
        // Half a second for the sign-in and the reply, since the request returns before either is
        // done.
        NWMgr::AccountConnectRequest(OneMessage::LOGIN_GOOGLE, {}, [] { NWMgr::GotoTitle(true); });
        Play("run 0.5");
    }

    std::map<OneMessage::Type, int> counts;
    Object listener;
};

TEST_F(NWMgrTest, TheSignInEndsThoughTheWindowKeepsRegainingFocus) {
    Play("tap btnGuest\ntap SystemUI/btnOk");
    for (int frame = 0; frame < 60; ++frame) {
        // A sign-in that started over or gave up at each return of focus would never reach the
        // name popup.
        Engine::FocusChanged().Raise(true);
        session.Step();
    }
    Play("see Pop_NameCreate");
}

TEST_F(NWMgrTest, ASecondSignInToTheAccountEndsThisOne) {
    Play("lobby");
    BareClient other(drive::ServerStep::ServersOf(session));
    // Id and key can be read only now that the lobby is reached and UserInfo holds the account.
    other.login.set_id(UserInfo::ID());
    other.login.set_key(UserInfo::Key());
    other.SignIn();
    Play("see SystemUI You have signed in on another device. The game will close.\nrun 3\ngone objLoading");
    // The connection is down while the message still waits for its button, and three seconds have
    // brought no attempt to reconnect.
    EXPECT_FALSE(NWMgr::senderM->IsConnect());
    Play("tap SystemUI/btnOk\nquits");
}

TEST_F(NWMgrTest, APingGoesOutAfterEightSilentMinutes) {
    Play("lobby");
    const int& pings = Count(OneMessage::PING);
    // 0.125 hours are 7.5 minutes, so two seconds later the eight are not yet over; the 40 seconds
    // that follow pass them. What is counted is the server's answer, as mainReader sees only what
    // arrives.
    Play("skip 0.125\nrun 2");
    EXPECT_EQ(pings, 0);
    Play("run 40");
    EXPECT_EQ(pings, 1);
}

TEST_F(NWMgrTest, MissionProgressAddsUpAndRaisesTheAlarm) {
    Play("lobby");
    // Goal and id come from the game's own data, so the test holds when the table changes.
    const int goal = DataMgr::achievementDatas.at(0).conditionLevels.at(0);
    const int id = DataMgr::achievementDatas[0].id;
    const auto push = [&](int gain) {
        Play(fmt::format("server push type: MISSIONPROGRESS missionProgress {{ achieve {{ id: {} progress: {} }} }}",
                         id, gain));
        Play("run 0.1");
        return UserInfo::userAchieves.at(id).progress();
    };
    EXPECT_EQ(push(goal - 1), goal - 1);
    EXPECT_FALSE(UIMgr::Instance->alarms.IsOn("achievement"));
    EXPECT_EQ(push(1), goal);
    EXPECT_TRUE(UIMgr::Instance->alarms.IsOn("achievement"));
    // A push of 0 does not add nothing: it sets the progress back from goal to 0.
    EXPECT_EQ(push(0), 0);
}

TEST_F(NWMgrTest, ABattleResultIsBookedUnlessABattleTakesIt) {
    Play("lobby");
    const int64_t before = UserInfo::VorAva();
    const char* result =
        "server push type: BATTLERESULT battleResult { itemContent { id: 20001 number: 70 } }\nrun 0.1";
    Play(result);
    // Item 20001 is booked to VorAva, so its number, 70, is the whole difference.
    EXPECT_EQ(UserInfo::VorAva(), before + 70);
    // One that failed pays nothing, as the servers' books say.
    Play(
        "server push type: BATTLERESULT result: RESULT_ERROR_INVALID battleResult { itemContent { id: 20001 number: "
        "50 } exp: 30 }\nrun 0.1");
    EXPECT_EQ(UserInfo::VorAva(), before + 70);

    int taken = 0;
    // With a handler set, the result goes to it alone and the balance stays where the first push
    // left it.
    NWMgr::OnBattleResult = [&](const OneMessage&) { ++taken; };
    Play(result);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(UserInfo::VorAva(), before + 70);
}

TEST_F(NWMgrTest, OnlyTheLastLinkIsSentAndOnlyAfterTheSignIn) {
    const int& invitations = Count(OneMessage::FRIENDACTION);
    const int& coupons = Count(OneMessage::COUPON);
    // Both links come before the sign-in. The second replaces the first, so the coupon is sent on
    // reaching the lobby and the invitation never is.
    Device::GetDeepLinks().Deliver("tasselkin://open?userUuid=U&code=C");
    Device::GetDeepLinks().Deliver("tasselkin://open?type=coupon&code=X");
    Play("see btnGuest\nrun 1");
    EXPECT_EQ(coupons, 0);
    Play("lobby");
    EXPECT_EQ(coupons, 1);
    EXPECT_EQ(invitations, 0);
}

TEST_F(NWMgrTest, ALinkedAccountCanBeLoadedByAnotherGuest) {
    Play("server name First\nlobby");
    Device::GetSignIn().playerCancels = true;
    LinkAccount();
    Play("see SystemUI Could not sign in with your account.\ntap SystemUI/btnOk");
    Device::GetSignIn().playerCancels = false;
    LinkAccount();
    EXPECT_TRUE(UserInfo::IsConnectAccount(OneMessage::LOGIN_GOOGLE));

    // True leaves the account behind, so the next sign-in makes a new guest; false further down
    // returns to the title and keeps that guest.
    NWMgr::GotoTitle(true);
    Play("see Title\nlobby as-is");
    NWMgr::GotoTitle(false);  // the servers know the new guest now, and can finish the tutorials
    Play("see Title\nlobby");
    ASSERT_EQ(UserInfo::Name(), "Mitten");
    // The sign-in account already belongs to First, hence the question. Cancelling leaves the
    // guest unlinked, and agreeing loads First in its place.
    LinkAccount();
    Play("see SystemUI An account that is not linked may lose its progress. Load First?\ntap SystemUI/btnCancel");
    EXPECT_FALSE(UserInfo::IsConnectAccount(OneMessage::LOGIN_GOOGLE));
    LinkAccount();
    Play("tap SystemUI/btnOk\nsee Title\nlobby");
    EXPECT_EQ(UserInfo::Name(), "First");
    EXPECT_TRUE(UserInfo::IsConnectAccount(OneMessage::LOGIN_GOOGLE));

    LinkAccount();
    EXPECT_FALSE(UserInfo::IsConnectAccount(OneMessage::LOGIN_GOOGLE)) << "asking again unlinks";
}

TEST(LinkRequestsTest, ReadsCouponsAndInvitations) {
    using Link = LinkRequests::Link;
    EXPECT_EQ(LinkRequests::Parse("a://b?type=coupon&code=X#top"), (Link{"X", ""}));
    // A comma parts the parameters too, and the fragment after # is cut off. A link without a
    // code, or with an empty one, is no link, even if it names a user.
    EXPECT_EQ(LinkRequests::Parse("a://b?code=C,userUuid=U"), (Link{"C", "U"}));
    for (const char* url : {"a://b", "a://b?", "a://b?userUuid=U", "a://b?type=coupon&code=", "a://b?code"}) {
        EXPECT_EQ(LinkRequests::Parse(url), std::nullopt) << url;
    }
}

TEST(JsonWebTokenTest, ReadsTheSubjectOfAnUnpaddedPayload) {
    // The payload has 22 characters, two short of a multiple of four, and uses - and _ as
    // base64url does. The backslash in the expected text keeps two question marks and the > after
    // them from being read as a trigraph.
    EXPECT_EQ(JsonWebToken::GetSub("h.eyJzdWIiOiI_Pz4-MTIifQ.s"), "?\?>>12");
    // The third token's payload has 21 characters, a length that no base64 text can have.
    for (const char* token : {"", "eyJzdWIiOiIxIn0", "h.eyJzdWIiOiI_Pz4-MTIif.s", "h.e30.s", "h.bm8.s"}) {
        EXPECT_EQ(JsonWebToken::GetSub(token), std::nullopt) << token;
    }
}

}  // namespace
