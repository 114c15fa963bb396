/*
 * Defines the steps that act on the game through pointer, wheel, keyboard and links. Each takes
 * its words from the script in order, finds the point it needs, and passes the input to the
 * Session, to Input or to the device. Steps that aim through MiddleOf first wait until input is
 * switched on.
 */
#include "engine/device/DeepLinks.h"
#include "engine/input/EventSystem.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

// Given to the drag step alone; swipe leaves Session::Drag its default.
constexpr int kFramesToComeToRest = 10;

void WaitForInput(Session& session) {
    session.WaitUntil("input to be switched on", EventSystem::Enabled);
}

Vec2 MiddleOf(Session& session, Arguments& arguments) {
    WaitForInput(session);
    return session.See(arguments.Word()).WorldRect().Center();
}

const Step tap("tap", [](Session& session, Arguments& arguments) { session.Tap(arguments.Word()); });

const Step tapAt("tap-at", [](Session& session, Arguments& arguments) {
    WaitForInput(session);
    session.TapAt(arguments.Point());
});

// The middle is taken once, while the node is there, and tapped about once a second. Each round
// looks before it taps, so that a tap does not land on what lies behind a node that has gone.
const Step tapThrough("tap-through", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    const Vec2 middle = session.See(path).WorldRect().Center();
    for (int second = 0; second < Session::kPatience; ++second) {
        session.RunFor(1);
        if (!FindVisible(path)) return;
        session.TapAt(middle);
    }
    // The loop's last tap has not been followed by a look yet; this gives it one, and fails if the
    // node is still there.
    session.WaitUntil(path + " to be gone", [&] { return !FindVisible(path); }, 1);
});

// The pointer comes to rest over the node, and presses nothing.
const Step hover("hover", [](Session& session, Arguments& arguments) {
    session.Finger(TouchPhase::Moved, session.Reach(arguments.Word()));
});

// The window manager moves the real window under the pointer, which lies still, until the node's middle lies under it.
const Step moveUnder("move-under", [](Session& session, Arguments& arguments) {
    session.MoveWindowUnder(MiddleOf(session, arguments));
});

// Press and release use the same point, even if the node moves in between.
const Step hold("hold", [](Session& session, Arguments& arguments) {
    const Vec2 point = session.Reach(arguments.Word());
    session.Finger(TouchPhase::Began, point);
    session.RunFor(arguments.Number());
    session.Finger(TouchPhase::Ended, point);
});

// The second argument is a distance from the node's middle, not a place.
const Step drag("drag", [](Session& session, Arguments& arguments) {
    const Vec2 from = MiddleOf(session, arguments);
    session.Drag(from, from + arguments.Point(), kFramesToComeToRest);
});

// Unlike drag, this starts at a given point and needs no node; the second point is again a
// distance.
const Step swipe("swipe", [](Session& session, Arguments& arguments) {
    WaitForInput(session);
    const Vec2 from = arguments.Point();
    session.Drag(from, from + arguments.Point());
});

const Step wheel("wheel", [](Session& session, Arguments& arguments) {
    // Braces evaluate their parts from left to right, so the node's name is read before the
    // number. Parentheses would not promise that order.
    Input::Post(Input::WheelEvent{MiddleOf(session, arguments), arguments.Number()});
    session.Step();
});

const Step pan("pan", [](Session& session, Arguments& arguments) {
    Input::Post(Input::PanEvent{MiddleOf(session, arguments), arguments.Point()});
    session.Step();
});

const Step type("type", [](Session& session, Arguments& arguments) { session.Type(arguments.Text()); });

const Step keys("keys", [](Session& session, Arguments& arguments) { session.PressOnKeyboard(arguments.Text()); });

const Step erase("erase", [](Session& session, Arguments& arguments) {
    // A count of zero or less presses nothing.
    for (int64_t left = arguments.Integer(); left > 0; --left) session.Press(Key::Backspace);
});

const Step enter("enter", [](Session& session, Arguments&) { session.Press(Key::Enter); });

const Step deepLink("link", [](Session&, Arguments& arguments) { Device::GetDeepLinks().Deliver(arguments.Text()); });

const Step back("back", [](Session& session, Arguments&) {
    WaitForInput(session);
    session.Press(Key::Back);
});

}  // namespace
}  // namespace drive
