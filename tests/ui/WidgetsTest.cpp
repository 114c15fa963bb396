/*
 * Builds single widgets from snippets of markup, drives them with touches and stepped frames, and
 * checks what they report and where their parts end up. Make finds the widget in the built nodes,
 * and Note makes an event append its letter to a shared string, so that the order and the number
 * of events are checked in one comparison. The layout tests read sizes only after a few steps,
 * once the fitters have run.
 */
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "ui/input/PointerInputManager.h"
#include "ui/input/UIOutTouchChecker.h"
#include "ui/widgets/C2DropDown.h"
#include "ui/widgets/MultiButton.h"
#include "ui/widgets/PieceFillGauge.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TweenRectArea.h"

namespace {

class WidgetsTest : public EngineTest {
protected:
    // Searches from the root of the markup downwards, so the widget may be the root itself or sit
    // in a wrapper, as the drop-down does.
    template <class T>
    static T* Make(std::string_view xml) {
        return Templates::FromText(xml)->GetInChildren<T>();
    }

    // The handler takes none of the event's arguments: a test sees that an event fired and when,
    // not what it carried.
    template <class... Args>
    void Note(Event<Args...>& event, char letter) {
        listeners.Add(event.Add(nullptr, [this, letter] { heard += letter; }));
    }

    std::string heard;
    // Declared after heard, so it is destroyed first, before the string that its handlers write
    // to.
    Subscriptions listeners;
};

TEST_F(WidgetsTest, MultiButtonRepeatsEverFasterAndAHoldReplacesTheClick) {
    auto* button = Make<MultiButton>(R"(<MultiButton size="100" pressEnable="true" holdEnable="true"/>)");
    Note(button->ButtonDown, 'd');
    Note(button->ButtonPress, 'p');
    Note(button->ButtonHold, 'h');
    Note(button->ButtonUp, 'u');
    Note(button->ButtonClick, 'c');
    // Holds one finger for the time given and hands back what was heard, leaving the string empty
    // for the next hold.
    const auto holdFor = [this](float seconds) {
        Finger(TouchPhase::Began, Vec2(0));
        RunFor(seconds);
        Finger(TouchPhase::Ended, Vec2(0));
        return std::exchange(heard, "");
    };
    // Until SetInteractable(true) the button is silent, even with press and hold enabled in the
    // markup.
    EXPECT_EQ(holdFor(0.5f), "");
    button->SetInteractable(true);
    // Half a second brings one repeat and no hold, so the release still counts as a click.
    EXPECT_EQ(holdFor(0.5f), "dpuc");
    // After the hold neither up nor click follows, but the repeats go on: five in 1.25 s, against
    // one in the first half second.
    EXPECT_EQ(holdFor(1.25f), "dppphpp");

    // The button is switched off from within its own press event. The repeats must stop there, and
    // the release reports nothing either.
    button->ButtonPress.Add(button, [button] { button->SetInteractable(false); });
    EXPECT_EQ(holdFor(2), "dp");
}

TEST_F(WidgetsTest, DropDownReportsOnlyNewChoicesAndClosesOnAPressElsewhere) {
    auto* selector = Make<C2DropDown>(R"(<Node><DropDown/></Node>)");
    std::vector<int> chosen;
    selector->onValueChanged.Add(selector, [&](int index) { chosen.push_back(index); });
    selector->SetOptions({"Newest", "Likes", "Size"});
    // The wait gives the list time to open or close before its state or its items' places are
    // read.
    const auto tapAndWait = [this](Vec2 point) {
        Tap(point);
        RunFor(0.3f);
    };
    const auto choose = [&](int index) {
        tapAndWait(Vec2(0));
        // The first child of the content is not an option, so option 2 is child 3.
        tapAndWait(selector->node->Find("content")->ChildAt(index + 1)->WorldRect().Center());
        EXPECT_FALSE(selector->IsOpen());
    };
    choose(2);
    choose(2);
    // The three options end at index 2, so 3 must neither be reported nor change the caption.
    selector->SetValue(3);
    EXPECT_EQ(chosen, std::vector{2});
    EXPECT_EQ(selector->node->Find("captionTxt")->Get<Label>()->Text(), "Size");

    tapAndWait(Vec2(0));
    EXPECT_TRUE(selector->IsOpen());
    tapAndWait({0, 400});
    EXPECT_FALSE(selector->IsOpen());
}

TEST_F(WidgetsTest, GaugePiecesFillInTurn) {
    auto* gauge =
        Make<PieceFillGauge>(R"(<PieceFillGauge><Repeat count="3"><Image name="piece"/></Repeat></PieceFillGauge>)");
    const auto percents = [gauge] {
        std::vector<int> filled;
        for (auto* piece : gauge->node->GetAllInChildren<Image>())
            filled.push_back(RoundToInt(piece->fillAmount * 100));
        return filled;
    };
    // Three equal pieces of 9 hold 3 each: 5 fills the first and two thirds of the second.
    gauge->GaugeUpdate(5, 9);
    EXPECT_EQ(percents(), (std::vector{100, 67, 0}));
    // With an array, each piece has its own range: 20 is past 0 to 10 and halfway from 10 to 30.
    gauge->GaugeUpdate(20, std::array{0, 10, 30, 60});
    EXPECT_EQ(percents(), (std::vector{100, 50, 0}));
}

TEST_F(WidgetsTest, SpriteNumberCentresItsDigitsAndKeepsSpareOnes) {
    auto* number = Make<SpriteNumber>(R"(<SpriteNumber number="120"/>)");
    // The children run from the last digit to the first: for 120, child 0 shows the 0 and child 2
    // the 1. The number is centred when the outer edges of these two mirror each other.
    EXPECT_EQ(number->node->ChildAt(2)->Get<Image>()->GetSprite().Name(), "digit_1");
    EXPECT_FLOAT_EQ(number->node->ChildAt(2)->WorldRect().min.x, -number->node->ChildAt(0)->WorldRect().max.x);
    number->SetNumber(7);
    EXPECT_NEAR(number->node->ChildAt(0)->WorldPosition().x, 0, 0.001f);
    // The nodes of the digits no longer needed are switched off, not removed.
    EXPECT_FALSE(number->node->ChildAt(1)->ActiveSelf());
}

TEST_F(WidgetsTest, EveryPressBeginsADragAndEveryReleaseIsAClick) {
    InputManager::Init();
    // A second Init must not subscribe again, or each letter below would be heard twice.
    InputManager::Init();
    Note(InputManager::onBeginDrag, 'b');
    Note(InputManager::onDrag, 'd');
    Note(InputManager::onClick, 'c');
    Note(InputManager::onEndDrag, 'e');
    Step();
    Tap(Vec2(0));
    Drag({0, 0}, {4, 0}, 2);
    // A tap gives "bce" and a drag of two moves "bddce": the click comes even after movement, and
    // before the end of the drag.
    EXPECT_EQ(heard, "bcebddce");
}

TEST_F(WidgetsTest, PointerComponentKnowsWhatIsUnderThePointer) {
    auto* pointer = Make<PointerInputManager>("<PointerInputManager/>");
    Templates::FromText(R"(<EmptyImage size="100"/>)");
    Note(pointer->Pressed, 'p');
    Note(pointer->Dragged, 'd');
    Note(pointer->Released, 'r');
    Step();
    Drag({200, 0}, {0, 0}, 2);
    EXPECT_EQ(heard, "pddr");
    // The image reaches 50 to each side of the centre, so the drag ended over it. The answer
    // outlasts the release.
    EXPECT_TRUE(pointer->IsPointOverGameObject());
    Tap(Vec2(200, 0));
    EXPECT_FALSE(pointer->IsPointOverGameObject());
}

TEST_F(WidgetsTest, OneOutsideCheckerIsOpenAndHearsPressesOffItsTarget) {
    auto* first = Make<UIOutTouchChecker>("<UIOutTouchChecker/>");
    auto* second = Make<UIOutTouchChecker>(
        R"(<UIOutTouchChecker size="400" blocks="true"><Button name="inside" size="100"/></UIOutTouchChecker>)");
    // Making the second checker has closed the first, which therefore hears none of the taps
    // below.
    EXPECT_FALSE(first->ActiveSelf());
    Note(first->outTouchEvent, '1');
    Note(second->outTouchEvent, '2');
    // The button ends at 50 and the checker at 200: the tap at 0 is inside the target, 150 is on
    // the checker but off the button, and 250 is off both. The last two count.
    for (float x : {0, 150, 250}) Tap(Vec2(x, 0));
    EXPECT_EQ(heard, "22");
}

TEST_F(WidgetsTest, ANewAreaTweenCutsTheOldOneShort) {
    // Frames fall at 0, 1/60, ... 6/60 s within 0.11 s: the last size is that of 6/60 s, short of the end.
    auto* tween = Make<TweenRectArea>(R"(<TweenRectArea from="10" to="90" delayTime="0.11" curve="linear"/>)");
    tween->Play(false, [this] { heard += "old"; });
    Step(3);
    // Plays backwards, from 90 to 10. The callback for the end is passed before the one for the
    // beginning, and the one of the play cut short is never called.
    tween->Play(true, [this] { heard += 'e'; }, [this] { heard += 'b'; });
    EXPECT_TRUE(tween->IsWork());
    Step();
    EXPECT_FLOAT_EQ(tween->node->Size().x, 90) << "the first step sets the start";
    RunFor(0.5f);
    EXPECT_EQ(heard, "be");
    EXPECT_NEAR(tween->node->Size().x, 90 - 80 * (0.1f / 0.11f), 1e-3);
    EXPECT_FALSE(tween->IsWork());
}

// The 40 high node grows to its preferred 60 and passes those 20 on to the ground, hence 120. The
// follower keeps its shape of 1 to 2 and covers the ground: 100 wide makes it 200 high.
TEST_F(WidgetsTest, FittersSizeAndSpreadTheirNodes) {
    Node* root = Templates::FromText(R"(
        <Node>
          <ContentSizeFitter_MaxGuide name="capped" with="LayoutElement" preferredSize="900 500" maxY="300"/>
          <Node name="ground" size="100"/>
          <ContentSizeFitter_TargetChange with="LayoutElement" size="40" preferredSize="60" verticalFit="preferred"
                                          target="ground"/>
          <SizeFitter_Target name="follower" size="10 20" target="ground"/>
          <GridLayoutGroupExpand name="grid" size="600 100" columns="3"><Node/><Node/></GridLayoutGroupExpand>
        </Node>)");
    Step(3);
    EXPECT_EQ(root->Find("capped")->Size(), Vec2(900, 300));
    EXPECT_EQ(root->Find("ground")->Size(), Vec2(100, 120));
    EXPECT_EQ(root->Find("follower")->Size(), Vec2(100, 200));
    EXPECT_EQ(root->Find("grid")->ChildAt(1)->WorldRect().min.x, 100);
}

// With a gap of 10, the first fit scales by 100 / (10 + 10) to 50 by 100, the second by 100 / (50
// + 10) to about 83 by 167. In fitter mode the gap is just taken off the ground, so a second fit
// changes nothing.
TEST_F(WidgetsTest, ASizeFitterFitsTwiceInOneLayoutPass) {
    // Both layout calls fit: with a gap the second fit starts from the first one's size.
    const struct {
        const char* settings;
        Vec2 size;
    } cases[] = {
        {R"(gap="10")", Vec2(10, 20) * (100 / 20.f) * (100 / 60.f)},
        {R"(mode="fitter" gap="10 20")", Vec2(90, 80)},
    };
    for (const auto& c : cases) {
        Node* root = Templates::FromText(fmt::format(R"(
            <Node>
              <Node name="ground" size="100"/>
              <SizeFitter_Target name="follower" size="10 20" target="ground" {}/>
            </Node>)",
                                                     c.settings));
        Step(3);
        EXPECT_NEAR(root->Find("follower")->Size().x, c.size.x, 1e-3) << c.settings;
        EXPECT_NEAR(root->Find("follower")->Size().y, c.size.y, 1e-3) << c.settings;
        root->Destroy();
    }
}

}  // namespace
