/*
 * Checks the layer of system messages: popups and their answers, toasts, tooltips, the loading
 * indicator, background tasks and the log. Note collects the popups' answers in order, and TapOn
 * presses a button as a player would, by finding it on screen. The task tests follow the loading
 * state from StartTask until the result or the error has been handed back during a later frame.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "data/ItemID.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Image.h"
#include "tests/support/LobbyUITest.h"
#include "tools/drive/Finder.h"
#include "ui/SystemUI.h"

using drive::FindVisible;
using testing::ElementsAre;
using Answer = SystemPopup::Answer;

namespace {

class SystemUITest : public LobbyUITest {
protected:
    void TapOn(const char* path) {
        // Lets a popup that has just been opened appear before the search. If nothing is found,
        // the assertion leaves only this helper, and the calling test goes on.
        RunFor(0.2f);
        const Node* node = FindVisible(path);
        ASSERT_TRUE(node) << path;
        Tap(node);
    }

    SystemPopup::AnswerCallback Note() {
        return [this](Answer answer) { answers.push_back(answer); };
    }

    std::vector<Answer> answers;
};

TEST_F(SystemUITest, TheTopPopupAnswersAndTheIndicatorBlocksTaps) {
    SystemUI::ShowPopup({.content = "Must", .isBackGroundClose = false}, Note());
    SystemUI::ShowPopup("Sure?", SystemPopup::Type::OkCancel, Note());
    SystemUI::SetLoading(true);
    TapOn("btnCancel");
    // The tap on Cancel was swallowed by the loading indicator, so no answer has come yet.
    EXPECT_THAT(answers, ElementsAre());
    Press(Key::Back);  // the key is no tap: it still reaches the top popup
    EXPECT_THAT(answers, ElementsAre(Answer::BackGroundClose));

    SystemUI::SetLoading(false);
    // The popup now on top forbids closing by the background, and the back key obeys that too: it
    // adds no answer, and only the Ok button does.
    Press(Key::Back);
    TapOn("btnOk");
    EXPECT_THAT(answers, ElementsAre(Answer::BackGroundClose, Answer::Ok));
    EXPECT_FALSE(FindVisible("groundImage"));
}

TEST_F(SystemUITest, APriceBeyondThePlayersMeansCannotBePressed) {
    std::vector<SystemPopup::ConsumeAnswer> paid;
    SystemUI::ShowConsumePopup(
        {.consumeType = SystemPopup::ConsumeType::ItemAds,
         .item1Id = ItemID::Beads,
         .item1Count = 5,
         .immediatelyClose = false},
        [&](SystemPopup*, SystemPopup::ConsumeAnswer answer) { paid.push_back(answer); }, Note());
    for (const char* button : {"btnItem1", "btnAds", "btnClose"}) TapOn(button);
    // The item button gives no answer at all. Closing reports to both callbacks, as Cancel to the
    // one and as Close to the other.
    EXPECT_THAT(paid, ElementsAre(SystemPopup::ConsumeAnswer::Ads, SystemPopup::ConsumeAnswer::Cancel));
    EXPECT_THAT(answers, ElementsAre(Answer::Close));
}

TEST_F(SystemUITest, AWayRoundShowsTheIconOfItsKind) {
    int taken = 0;
    SystemUI::ShowConsumePopup(
        {.consumeType = SystemPopup::ConsumeType::Ads,
         .expandButton = {.contentText = "Or buy it", .btnText = "Shop", .callback = [&] { ++taken; }}},
        {}, Note());
    RunFor(0.2f);
    ASSERT_TRUE(FindVisible("goExpand"));
    EXPECT_EQ(FindVisible("imgExpand")->Get<Image>()->GetSprite(), Sprite::Find("lobby/tab_shop"));
    TapOn("btnExpand");
    EXPECT_EQ(taken, 1);

    SystemUI::ShowConsumePopup({.consumeType = SystemPopup::ConsumeType::Ads}, {}, Note());
    RunFor(0.2f);
    EXPECT_TRUE(FindVisible("btnAds"));
    // The extra button belongs to a single request and must not carry over to the next popup.
    EXPECT_FALSE(FindVisible("goExpand"));
}

TEST_F(SystemUITest, ToastsFadeAwayAndTooltipsStayOnScreenUntilAPress) {
    SystemUI::ShowToast("Saved");
    // The corner of the canvas is the hardest place: the tooltip has to be pushed back until it
    // lies 5 units inside.
    SystemUI::ShowTooltip(Screen::Canvas().max, "A tip that is long enough to be broken into several lines");
    RunFor(1.5f);
    EXPECT_TRUE(FindVisible("pfToast"));
    RunFor(0.6f);
    // The toast is gone after 2.1 seconds, while the tooltip waits for a press however long that
    // takes.
    EXPECT_FALSE(FindVisible("pfToast"));
    ASSERT_TRUE(FindVisible("pfTooltip"));
    EXPECT_EQ(FindVisible("pfTooltip")->WorldRect().max, Screen::Canvas().max - 5.f);
    Tap(Vec2(0));
    EXPECT_FALSE(FindVisible("pfTooltip"));
}

TEST_F(SystemUITest, ATaskThatFailsGivesInputBack) {
    bool called = false;
    SystemUI::StartTask<bool>(
        true, []() -> bool { throw std::runtime_error("tangled"); }, [&](bool) { called = true; });
    EXPECT_TRUE(SystemUI::IsLoading());
    Step(3);
    EXPECT_FALSE(SystemUI::IsLoading());
    // The result callback is skipped when the task throws; the exception's text goes to the log
    // instead.
    EXPECT_FALSE(called);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("tangled"));
}

TEST_F(SystemUITest, FramesGoOnWhileATaskWorksOnTheRealClock) {
    Time::UseRealClock();
    std::promise<void> release;
    int result = 0;
    // The task blocks until the test releases it, so a Step that waited for it would never return.
    // The future is shared because a lambda that holds a plain one could not be copied.
    SystemUI::StartTask<int>(
        true, [gate = release.get_future().share()] { return gate.wait(), 7; }, [&](int value) { result = value; });
    const int64_t before = Time::Frame();
    Step(30);
    EXPECT_EQ(Time::Frame() - before, 30);
    EXPECT_TRUE(SystemUI::IsLoading());
    EXPECT_EQ(result, 0);

    release.set_value();
    // The worker needs real time to finish, hence the sleep. The limit of 10,000 rounds makes a
    // lost result fail the test and not hang it.
    for (int frames = 0; SystemUI::IsLoading() && frames < 10000; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_EQ(result, 7);
}

TEST_F(SystemUITest, TheLogKeepsItsNewestCharactersAndDropsAFaultyFormat) {
    // Fills the log to its limit, so each further entry has to push old characters out.
    SystemUI::Log(std::string(LogBuffer::maxLogLength, 'x'));
    SystemUI::Log("a {0}", 5);
    SystemUI::Log("{1}", 5);
    // The newest entry comes first. The format {1} asks for a second argument that is not given,
    // so its entry is dropped and "a 5" stays on top.
    EXPECT_THAT(SystemUI::logBuilder.Text().substr(0, 20), testing::ContainsRegex("^\\[[0-9:]+\\]a 5\r\n\\["));
    EXPECT_EQ(SystemUI::logBuilder.Text().size(), LogBuffer::maxLogLength);
}

}  // namespace
