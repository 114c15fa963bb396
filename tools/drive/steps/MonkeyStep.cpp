/*
 * Plays the given number of random taps, drags, wheel turns and back presses. Before each one it
 * waits until input is enabled, and afterwards it lets a random number of frames pass.
 */
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

constexpr int kLongestPause = 20;  // frames

Vec2 AnyPoint() {
    return Screen::Canvas().At({Random::Value(), Random::Value()});
}

Vec2 AnyControl() {
    std::vector<Node*> nodes = VisibleNodes(Scenes::Root());
    std::erase_if(nodes, [](const Node* node) { return !node->Get<IPressHandler>(); });
    // Shuffled so that the first control without an obstacle is a random one. If none is free, the
    // tap goes to any point.
    Random::Shuffle(nodes);
    const auto open = std::ranges::find_if(nodes, [](const Node* node) { return Session::Obstacle(*node).empty(); });
    return open == nodes.end() ? AnyPoint() : (*open)->WorldRect().Center();
}

void DoAnything(Session& session) {
    const int percent = Random::Range(0, 100);
    // The bounds are cumulative: a 70 fails this test and passes the next, whose band is 12 wide.
    if (percent < 65) {
        session.TapAt(AnyControl());
    } else if (percent < 77) {
        session.TapAt(AnyPoint());
    } else if (percent < 90) {
        const Vec2 from = AnyPoint();
        session.Drag(from, AnyPoint());
    } else if (percent < 93) {
        Input::Post(Input::WheelEvent{AnyPoint(), Random::Range(-3.f, 3.f)});
    } else {
        session.Press(Key::Back);
    }
}

const Step monkey("monkey", [](Session& session, Arguments& arguments) {
    for (int64_t left = arguments.Integer(); left > 0; --left) {
        try {
            session.WaitUntil("input to come back", EventSystem::Enabled);
        } catch (const Failure& failure) {
            throw Defect(failure.what());
        }
        DoAnything(session);
        session.Step(Random::Range(1, kLongestPause));
        // A tap or a back press may have asked the game to quit, which would end the run early.
        Engine::CancelQuit();
    }
});

}  // namespace
}  // namespace drive
