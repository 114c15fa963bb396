/*
 * Checks the stack of popups that UIMgr keeps: which one is in front, where the shared dim lies,
 * and what the back key, close callbacks and hiding do to the order. Popups are built inactive
 * under rootPopup and then opened, and the order of that node's children is read back as the order
 * on screen. Further tests cover the shifting of cards whose close buttons would coincide, the
 * delayed building of popups by name, and alarm dots.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Image.h"
#include "tests/support/LobbyUITest.h"
#include "ui/PopupBase.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

using testing::ElementsAre;

namespace {

// Counts how often the popup comes to the front, so a test can tell that from merely being opened.
class Pop_Sample : public PopupBase {
public:
    int timesInFront = 0;

    void OnFront() override { ++timesInFront; }
};
REGISTER_COMPONENT(Pop_Sample);

class PopupTest : public LobbyUITest {
protected:
    // Returns a Ref because a popup may be destroyed when it closes; the Ref then tests false,
    // where a plain pointer would dangle.
    Ref<Pop_Sample> Make(const std::string& name, const std::string& attributes = "") {
        Node* node =
            Templates::FromText(fmt::format("<Pop_Sample active='false' {}/>", attributes), UIMgr::Instance->rootPopup);
        node->name = name;
        return node->Get<Pop_Sample>();
    }

    // The popup layer as it is seen, from the back to the front.
    static std::vector<std::string> Layers() {
        std::vector<std::string> names;
        for (const auto& child : UIMgr::Instance->rootPopup->Children()) {
            if (child->IsShown()) names.push_back(child->name == "popupBackGround" ? "dim" : child->name);
        }
        return names;
    }

    void Back() {
        Press(Key::Back);
        // Gives the closing, and whatever its callback opens, time to settle before the layers are
        // read.
        RunFor(0.5f);
    }
};

TEST_F(PopupTest, OneDimFollowsTheTopPopupAndTheBackKeyClosesIt) {
    const auto a = Make("a", "backButtonClose='false'");
    const auto b = Make("b", "isInstancePopup='true'");
    a->Open(Dim::Clear);
    b->Open();
    RunFor(0.5f);
    EXPECT_THAT(Layers(), ElementsAre("a", "dim", "b"));
    // Both popups open before a frame has run, so only b, which is on top by then, is told that it
    // is in front.
    EXPECT_EQ(a->timesInFront, 0);
    EXPECT_EQ(b->timesInFront, 1);

    Back();
    // b is an instance popup, so closing it destroys it.
    EXPECT_FALSE(b);
    EXPECT_THAT(Layers(), ElementsAre("dim", "a"));
    EXPECT_FLOAT_EQ(UIMgr::Instance->node->Find("popupBackGround")->Get<Image>()->color.a, 0.6f);
    EXPECT_EQ(a->timesInFront, 1);

    Back();
    // a refuses the back key and has to be closed from code, which takes the dim away with it.
    EXPECT_TRUE(a->IsOpen());
    a->Close();
    EXPECT_THAT(Layers(), ElementsAre());
}

TEST_F(PopupTest, CloseCallbacksMayOpenAndCloseOthers) {
    const auto a = Make("a");
    const auto b = Make("b");
    const auto c = Make("c");
    a->Open();
    // Closing b runs a callback that closes a popup beneath it and opens another, so the stack
    // changes while a close is still under way. The callback of c opens c again, so the second
    // Back leaves the same picture as the first.
    b->Open([&] {
        a->Close();
        c->Open([&] { c->Open(); });
    });
    Back();
    EXPECT_THAT(Layers(), ElementsAre("dim", "c"));
    Back();
    EXPECT_THAT(Layers(), ElementsAre("dim", "c"));
    EXPECT_EQ(UIMgr::Instance->FrontUI(), c.Get());
}

TEST_F(PopupTest, AHiddenPopupReturnsWithItsChildButNotOnceItIsClosed) {
    const auto parent = Make("parent");
    const auto child = Make("child");
    const auto openChild = [&] {
        parent->Hide();
        child->Open([&] { parent->Show(); });
    };
    parent->Open();
    openChild();
    EXPECT_THAT(Layers(), ElementsAre("dim", "child"));
    Back();
    EXPECT_THAT(Layers(), ElementsAre("dim", "parent"));

    openChild();
    // Closing everything also runs the child's callback, which asks for parent->Show(). As parent
    // is closed by then and not just hidden, it must not come back.
    UIMgr::Instance->ClosePopupAll();
    EXPECT_THAT(Layers(), ElementsAre());
    EXPECT_EQ(UIMgr::Instance->FrontUI(), nullptr);
}

TEST_F(PopupTest, APopupOverAnotherMovesItsCardTheShorterWayUntilTheCloseButtonsStandApart) {
    const auto framed = [](const std::string& name, int y, int height) {
        Node* node =
            Templates::FromText(fmt::format("<Pop_Sample active='false'><Image name='card' pos='0 {}' size='480 {}'>"
                                            "<Image name='btnClose' with='Button' anchor='top-right' size='56'/>"
                                            "</Image></Pop_Sample>",
                                            y, height),
                                UIMgr::Instance->rootPopup);
        node->name = name;
        return node->Get<Pop_Sample>();
    };
    // The button's rectangle is taken in world space, since the two buttons belong to different
    // cards.
    const auto closeOf = [](const Ref<Pop_Sample>& popup) { return popup->node->Find("btnClose")->WorldRect(); };
    const auto cardY = [](const Ref<Pop_Sample>& popup) { return popup->node->Find("card")->Position().y; };
    // The help's close button has its corner at y 330, 5 units below the ready popup's or 5 above it.
    const struct {
        int readyY;
        bool down;
    } cases[] = {{110, true}, {100, false}};
    // Worked through: both buttons are 56 units high and should stand 23 apart, so their corners
    // must differ by 79. They start 5 apart, which leaves 74 units the shorter way and 84 the
    // other. The sign of the card's y shows which way was taken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readyY);
        const auto ready = framed(fmt::format("ready{}", c.readyY), c.readyY, 450);
        const auto help = framed(fmt::format("help{}", c.readyY), 0, 660);
        ready->Open();
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(cardY(ready), c.readyY);

        help->Open();
        RunFor(0.5f);
        EXPECT_FALSE(closeOf(help).Grown(23).Overlaps(closeOf(ready)));
        EXPECT_EQ(cardY(help) < 0, c.down);
        EXPECT_LT(std::abs(cardY(help)), 90);
        const float moved = cardY(help);

        Back();
        // Closing undoes the shift. Opening again therefore gives the same place as before, not a
        // shift added to the last one.
        EXPECT_FLOAT_EQ(cardY(help), 0);
        EXPECT_FLOAT_EQ(cardY(ready), c.readyY);
        help->Open();
        EXPECT_FLOAT_EQ(cardY(help), moved);

        // Alone, or beneath no close button, it stays where its template puts it.
        help->Close();
        ready->Close();
        help->Open();
        EXPECT_FLOAT_EQ(cardY(help), 0);
        help->Close();
    }
}

// A page as large as the settings that opened it: its title ribbon stands out above its card, and no way of moving
// the card would keep that on screen, so it stays where it is.
TEST_F(PopupTest, APopupIsMovedApartOnlyWhereWhatStandsOutOfItsCardStaysOnScreen) {
    const auto framed = [](const std::string& name) {
        Node* node = Templates::FromText(
            "<Pop_Sample active='false'><Image name='card' pos='0 -20' size='520 830'>"
            "<Image name='ribbon' anchor='top' pos='0 42' size='320 86'/>"
            "<Image name='btnClose' with='Button' anchor='top-right' pos='14 16' size='58 61'/>"
            "</Image></Pop_Sample>",
            UIMgr::Instance->rootPopup);
        node->name = name;
        return node->Get<Pop_Sample>();
    };
    // Both cards have the same template, so their close buttons coincide. Parting the 61 high
    // buttons by 23 would take 84 units: the ribbon's top would rise from 437 to 521 and the
    // card's foot sink from -435 to -519, past the 512 units that a canvas 1024 high has each way.
    const auto settings = framed("settings");
    const auto page = framed("page");
    settings->Open();
    RunFor(0.5f);
    page->Open();
    RunFor(0.5f);
    const Rect screen = UIMgr::Instance->rootPopup->WorldRect();
    const Rect ribbon = page->node->Find("ribbon")->WorldRect();
    EXPECT_LE(ribbon.max.y, screen.max.y);
    EXPECT_FLOAT_EQ(page->node->Find("card")->Position().y, -20);
    page->Close();
    settings->Close();
}

TEST_F(PopupTest, CreateHandsOverWhatItBuiltOrNothing) {
    const struct {
        const char* templateName;
        bool built;
        size_t errors;
    } cases[] = {{"Pop_Language", true, 0}, {"Pop_NoSuchThing", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateName);
        int calls = 0;
        PopupBase* handed = nullptr;
        // The popup is built later, so the callback is awaited. It runs exactly once even for a
        // template that does not exist, and then receives null; a caller can rely on it to finish
        // its own work.
        PopupBase::Create<PopupBase>(c.templateName, [&](PopupBase* popup) {
            ++calls;
            handed = popup;
        });
        RunFor(0.5f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(handed != nullptr, c.built);
        EXPECT_EQ(TakeLoggedErrors().size(), c.errors);
        EXPECT_FALSE(SystemUI::IsLoading());
        if (handed) handed->Close();
    }

    // The address 1 is a marker that is never dereferenced: null afterwards proves that the
    // callback ran, here for a popup of another type than the one asked for.
    Pop_Sample* wrong = reinterpret_cast<Pop_Sample*>(1);
    PopupBase::Create<Pop_Sample>("Pop_Language", [&](Pop_Sample* popup) { wrong = popup; });
    RunFor(0.5f);
    EXPECT_EQ(wrong, nullptr);
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);

    // The scene that asked goes before the popup is built.
    Pop_Sample* orphan = reinterpret_cast<Pop_Sample*>(1);
    PopupBase::Create<Pop_Sample>("Pop_Language", [&](Pop_Sample* popup) { orphan = popup; });
    // This takes UIMgr's node away, so it has to remain the last case of the test. The request
    // must still be answered with null, and the loading state must end.
    UIMgr::Instance->node->Destroy();
    RunFor(0.5f);
    EXPECT_EQ(orphan, nullptr);
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
    EXPECT_FALSE(SystemUI::IsLoading());
}

TEST_F(PopupTest, ADotShowsWhileAnyOfItsAlarmsIsOn) {
    const Node* dot = Templates::FromText("<AlarmDot alarms='mail friends'/>");
    // An alarm that the dot does not list leaves it hidden.
    UIMgr::Instance->SetAlarm("pass", true);
    EXPECT_FALSE(dot->visible);
    for (const char* key : {"mail", "friends"}) UIMgr::Instance->SetAlarm(key, true);
    UIMgr::Instance->SetAlarm("mail", false);
    // One of its two alarms is still on.
    EXPECT_TRUE(dot->visible);
    UIMgr::Instance->SetAlarm("friends", false);
    EXPECT_FALSE(dot->visible);
}

}  // namespace
