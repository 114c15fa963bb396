/*
 * Sends the same tutorial request under different server faults and checks how the wait for its
 * reply ends: with which result, which toast, and whether the loading indicator is gone. Ask
 * starts a request whose two callbacks both write to ends, and AwaitEnd runs the session until
 * something is there. Faults are ordered through Play before the request is sent, and letting time
 * run on afterwards shows whether a wait ends twice.
 */
#include "engine/Engine.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"
#include "ui/SystemUI.h"

namespace {

using testing::ElementsAre;

constexpr const char* kErrorToast = "SystemUI/\"That request was not valid.\"";

class RequestTest : public ClientTest {
protected:
    RequestTest() { Play("lobby"); }

    // Success and failure go into the same list, so a wait that ended both ways would show as two
    // entries.
    void Ask() {
        Request(NWMgr::senderM->UpdateTutorial(2))
            .OnFailure([this](ResultCode result) { ends.push_back(result); })
            .Then([this](const OneMessage& reply) { ends.push_back(reply.result()); });
    }
    // Returns at once if ends still holds an earlier result, so a test that asks again empties it
    // first.
    void AwaitEnd() {
        session.WaitUntil("the wait to end", [this] { return !ends.empty(); });
    }

    std::vector<int> ends;
};

TEST_F(RequestTest, EveryWaitEndsOnceWithInputBackAndAWord) {
    struct Case {
        const char* fault;
        int end;
        const char* message;
    };
    // A stripped reply is a success without its sub-message and ends as 1; a dropped one never
    // comes and ends as 407.
    for (const auto& [fault, end, message] : std::vector<Case>{
             {"", 0, ""},
             {"server refuse UpdateTutorial 9", 9, "That request was not valid."},
             {"server strip UpdateTutorial", 1, "That request was not valid."},
             {"server drop UpdateTutorial", 407, "That request was not valid."},
             {"server refuse UpdateTutorial 411", 411, "That request was not valid."},
             {"server refuse UpdateTutorial 412", 412, "Server maintenance begins soon."},
             {"server refuse UpdateTutorial 413", 413, "Server maintenance begins soon."},
             {"server refuse UpdateTutorial 416", 416, "Please try again in a moment."},
         }) {
        SCOPED_TRACE(fault);
        Play(fault);
        Ask();
        EXPECT_TRUE(SystemUI::IsLoading());
        AwaitEnd();
        EXPECT_FALSE(SystemUI::IsLoading());
        // An empty message stands for no toast at all.
        EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), *message ? 1 : 0);
        if (*message) Play(fmt::format("see toastLayer {}", message));
        // Longer than the wait for a reply, so a second end would have come by now and be found in
        // ends.
        Play("run 11");
        EXPECT_THAT(std::exchange(ends, {}), ElementsAre(end));
    }
}

TEST_F(RequestTest, AQuietRequestTellsOnlyALostReplyAndMayLeaveTheIndicatorOff) {
    const auto askQuietly = [this] {
        Request(NWMgr::senderM->UpdateTutorial(2))
            .QuietWhenRefused()
            .WithoutIndicator()
            .OnFailure([this](ResultCode result) { ends.push_back(result); })
            .Then([this](const OneMessage& reply) { ends.push_back(reply.result()); });
    };
    Play("server refuse UpdateTutorial 9");
    askQuietly();
    EXPECT_FALSE(SystemUI::IsLoading());
    AwaitEnd();
    EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), 0);

    Play("server drop UpdateTutorial");
    askQuietly();
    Play("run 11\nsee toastLayer That request was not valid.");
    // The refusal was kept from the player but not from OnFailure, which got both results.
    EXPECT_THAT(ends, ElementsAre(9, 407));
}

TEST_F(RequestTest, ALateSuccessIsStillApplied) {
    Play("server delay UpdateTutorial 12");
    Ask();
    Play("run 13");
    // The wait ran out before the reply came after 12 seconds, so one request called OnFailure and
    // then Then. What Then does must still be right after a failure.
    EXPECT_THAT(ends, ElementsAre(407, 0));
}

TEST_F(RequestTest, ALateRefusalIsNotToldAgain) {
    Play("server refuse UpdateTutorial 9\nserver delay UpdateTutorial 10.5");
    Ask();
    // The wait is over at 10.2 seconds and the refusal comes at 10.5, so the next half second
    // covers its arrival. It adds neither a result nor a second toast.
    Play("run 10.2");
    EXPECT_THAT(ends, ElementsAre(407));
    Play("run 0.5");
    EXPECT_THAT(ends, ElementsAre(407));
    EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), 1);
}

TEST_F(RequestTest, ACutConnectionEndsTheWaitAndComesBack) {
    Ask();
    Play("server cut\nrun 0.1");
    // The 407 comes within a tenth of a second, so it is the cut that ends the wait and not its
    // time limit.
    EXPECT_THAT(std::exchange(ends, {}), ElementsAre(407));
    EXPECT_TRUE(SystemUI::IsLoading()) << "while reconnecting";

    Play("run 3");
    EXPECT_FALSE(SystemUI::IsLoading());
    Ask();
    AwaitEnd();
    EXPECT_THAT(ends, ElementsAre(0));
}

TEST_F(RequestTest, ATerminatedServerIsSignedInToAgain) {
    Play("server refuse UpdateTutorial 415\nserver refuse Login 1 4");
    Ask();
    Play("run 2");
    // The first request ends with 415 and is not repeated by itself; this second one succeeds on
    // the new sign-in.
    Ask();
    Play("run 0.1\nsee Lobby");
    EXPECT_THAT(ends, ElementsAre(415, 0));
    EXPECT_FALSE(SystemUI::HasPopup());
}

TEST_F(RequestTest, AReturnToTheTitleEndsTheWaitWithoutAWord) {
    Play("server drop UpdateTutorial");
    Ask();
    Play("run 0.1");
    NWMgr::GotoTitle(false);
    // Outlasts the wait, so a watchdog still running would have shown its toast by now.
    Play("run 10.5");
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(drive::FindVisible(kErrorToast));
}

TEST_F(RequestTest, AReplyCallsOffTheOldestWatchdogOnly) {
    // Two watchdogs wait for one kind, and the single reply calls off the first. Had it ended
    // both, ends would be empty; had it ended the newer, it would hold 1.
    NWMgr::SetObserverPacket(OneMessage::PING, 1, false, [this] { ends.push_back(1); });
    NWMgr::SetObserverPacket(OneMessage::PING, 2, false, [this] { ends.push_back(2); });
    NWMgr::senderM->Ping();
    Play("run 3");
    EXPECT_THAT(ends, ElementsAre(2));
}

TEST_F(RequestTest, HandlersOfTheirOwnDoNotKeepTheIndicatorOnEither) {
    SystemUI::SetLoading(true);
    // No callback is given here, yet running out still shows the toast and turns the indicator
    // off.
    NWMgr::SetObserverPacket(OneMessage::STAGESTART, 5, false);
    session.See(kErrorToast);
    EXPECT_FALSE(SystemUI::IsLoading());

    Play("server refuse UpdateTutorial 417");
    SystemUI::SetLoading(true);
    // Result 417 is kept from the handler, which therefore cannot turn the indicator off itself.
    NWMgr::mainReader.RegistFunc(true, NWMgr::senderM->UpdateTutorial(2), [](const OneMessage&) { ADD_FAILURE(); });
    Play("run 0.1");
    EXPECT_FALSE(SystemUI::IsLoading());
}

}  // namespace
