/*
 * Plays the client frame by frame: waits, presses and drags come down to Step, which advances the
 * game by a fixed 1/60 s and then checks the log and, at intervals, the labels. Pointer events and
 * text go through the real window if there is one, and otherwise straight to Input; a frame
 * follows each, so that the game can act on it. Tapping a node by its path first waits until a
 * press on its middle would get through and the node has stopped moving.
 */
#include "tools/drive/Session.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/device/Device.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Overlaps.h"
#include "tools/drive/RealWindow.h"

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kFramesBetweenLabelChecks = 12;
constexpr int kDragFrames = 12;
constexpr float kRestlessSeconds = 1;  // something that pulses for ever is pressed all the same after this long

}  // namespace

Session::Session(const Options& options) : options(options) {
    if (options.inWindow) window = std::make_unique<RealWindow>();
    // The virtual clock has to be in place before the game is made, so that the game starts at
    // startMs. With a deployment the clock stays real.
    if (options.deployment.empty()) Time::UseVirtualClock(options.startMs);
    game = std::make_unique<Game>(
        Game::Options{.home = options.home, .deployment = options.deployment, .seed = options.seed});
    Device::Info().language = LanguageOfLocale(options.language == "zh" ? "zh_TW" : options.language);
}

// The members are destroyed only after this body, so the game is dropped by hand, while the
// renderer and the clock it ran on are still there.
Session::~Session() {
    game.reset();
    Renderer::Shutdown();
    Time::UseRealClock();
}

void Session::Step(int count) {
    constexpr Duration kFrame(1.0 / kFramesPerSecond);
    for (; count > 0 && !Engine::QuitRequested(); --count) {
        const Clock::time_point start = Clock::now();
        game->Step(kFrame.count());
        const double seconds = Duration(Clock::now() - start).count();
        busySeconds += seconds;
        // The hook gets the time without the servers' share, whereas busySeconds, and so
        // MeanFrameMs, includes it.
        if (options.afterFrame) options.afterFrame(seconds - game->ServersSeconds());
        if (++frames % kFramesBetweenLabelChecks == 0) CheckLabels();
        CheckLog();
        if (window) window->Refresh();
        // Virtual time runs as fast as frames can be computed. In real time a frame lasts at least
        // 1/60 s; one that took longer is not waited for, nor is its delay made up later.
        if (!Time::IsVirtual()) std::this_thread::sleep_until(start + kFrame);
    }
}

void Session::CheckLog() {
    for (const std::string& error : log.TakeErrors()) {
        const auto expected = std::ranges::find_if(
            expectedErrors, [&](const std::string& text) { return error.find(text) != error.npos; });
        if (expected == expectedErrors.end()) throw Defect("an error was logged: " + error);
        // An expectation is used up by one error, so the same error logged twice needs two of
        // them.
        expectedErrors.erase(expected);
    }
}

// A label may overflow for the few frames until its box is sized, so it takes two checks in a row; and two labels may
// cross while they move, so they must lie over each other in the same place twice.
void Session::CheckLabels() {
    const std::vector<Ref<Node>> before = std::exchange(overflowing, {});
    const std::function<void(Node&)> check = [&](Node& node) {
        if (!node.ActiveSelf() || !node.visible || node.alpha <= 0 || node.isSpace) return;
        for (const auto& child : node.Children()) check(*child);
        for (const auto& component : node.Components()) {
            auto* label = dynamic_cast<Label*>(component->AsGraphic());
            if (!label || !label->Overflows()) continue;
            // With a check every 12 frames, a label first found too small at frame 24 fails the
            // run at frame 36 if it is still too small then. One that fits in between starts
            // afresh.
            if (std::ranges::count(before, &node, &Ref<Node>::Get) > 0) {
                throw Defect(fmt::format("{} is too small for {:?}", node.Path(), label->Text()));
            }
            overflowing.emplace_back(&node);
        }
    };
    check(Scenes::Root());

    const std::vector<Overlap> lastOverlaps = std::exchange(overlapping, FindOverlaps(Scenes::Root()));
    for (const Overlap& overlap : overlapping) {
        if (std::ranges::any_of(lastOverlaps, [&](const Overlap& last) { return last.Same(overlap); }))
            throw Defect(overlap.Describe());
    }
}

void Session::Finish() const {
    if (!expectedErrors.empty()) throw Failure(fmt::format("no error with \"{}\" was logged", expectedErrors.front()));
}

// The condition is tested before the first frame and again after each one. The seconds are counted
// in frames, not by the clock: 30 s allow 1800 frames, and 0 s test once without running any.
void Session::WaitUntil(const std::string& what, const std::function<bool()>& holds, float seconds) {
    for (int left = RoundToInt(seconds * kFramesPerSecond); !holds(); --left) {
        if (Engine::QuitRequested()) throw Failure("expected " + what + ", but the game has quit");
        if (left == 0) throw Failure("expected " + what);
        Step();
    }
}

Node& Session::See(const std::string& path) {
    Node* node = nullptr;
    WaitUntil("to see " + path, [&] { return (node = FindVisible(path)) != nullptr; });
    return *node;
}

std::string Session::Obstacle(const Node& node) {
    const Vec2 point = node.WorldRect().Center();
    if (!Screen::Canvas().Contains(point)) return "its middle is off the screen";
    if (!EventSystem::Enabled()) return "input is switched off";

    Node* hit = EventSystem::Hit(point);
    const Node* receiver = EventSystem::PressReceiver(hit);
    const Node* wanted = EventSystem::PressReceiver(const_cast<Node*>(&node));
    // A press gets through in three cases. The node hit is this one or lies within it, or holds it
    // when this one has no receiver of its own; both lead to the same receiver, as with a label on
    // its button; or nothing is hit and the node has no receiver.
    const bool reached = (hit && (hit->IsWithin(&node) || (!wanted && node.IsWithin(hit)))) ||
                         (wanted && receiver == wanted) || (!hit && !wanted);
    if (!reached) return hit ? "it is covered by " + hit->Path() : "it takes no input there";
    const IPressHandler* handler = receiver ? receiver->Get<IPressHandler>() : nullptr;
    return handler && !handler->AcceptsPress() ? "it is disabled" : "";
}

Vec2 Session::Reach(const std::string& path) {
    std::string obstacle;
    std::optional<Vec2> point;
    int restless = 0;
    try {
        WaitUntil("to reach " + path, [&] {
            const Node* node = FindVisible(path);
            obstacle = node ? Obstacle(*node) : "it is not visible";
            // The point is forgotten whenever something is in the way, so being at rest takes two
            // looks in a row that find the node reachable at the same place.
            const std::optional<Vec2> last =
                std::exchange(point, obstacle.empty() ? std::optional(node->WorldRect().Center()) : std::nullopt);
            // Looks that find the node reachable but not where it last was add up over the whole
            // wait and are never reset; the 61st is accepted, with the node still moving.
            return point && (point == last || ++restless > kRestlessSeconds * kFramesPerSecond);
        });
    } catch (const Failure& failure) {
        const std::string problem = fmt::format("{} ({})", failure.what(), obstacle);
        if (!EventSystem::Enabled()) throw Defect(problem);
        throw Failure(problem);
    }
    return *point;
}

void Session::Finger(TouchPhase phase, Vec2 point) {
    if (window) {
        window->Mouse(phase, point);
    } else {
        Input::Post(Input::FingerEvent{0, phase, point});
    }
    Step();
}

void Session::TapAt(Vec2 point) {
    Finger(TouchPhase::Began, point);
    Finger(TouchPhase::Ended, point);
}

void Session::Drag(Vec2 from, Vec2 to, int restFrames) {
    Finger(TouchPhase::Began, from);
    // The twelve moves end exactly on the target, as the last fraction is 12/12. The finger then
    // stays down there for restFrames before it lifts, so the whole drag takes 14 frames and the
    // rest.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Step(restFrames);
    Finger(TouchPhase::Ended, to);
}

void Session::Press(Key key) {
    for (const bool down : {true, false}) {
        Input::Post(Input::KeyEvent{key, down});
        Step();
    }
}

void Session::MoveWindowUnder(Vec2 point) {
    if (!window) throw Failure("only a real window moves under the pointer");
    window->MoveUnder(point);
    Step();
}

void Session::Type(const std::string& text) {
    WaitUntil("a text field to be edited", [] { return Input::TextInputArea().has_value(); });
    if (window) {
        window->Type(text);
    } else {
        Input::Post(Input::TextEvent{text, false});
    }
    Step();
}

void Session::PressOnKeyboard(const std::string& keys) {
    if (!window) throw Failure("the keyboard's own keys need --window");
    window->Press(keys);
    Step();
}

std::filesystem::path Session::Screenshot(const std::filesystem::path& file) const {
    // An absolute file replaces the folder before it, so only relative names land among the shots.
    const std::filesystem::path path =
        (options.shots.empty() ? std::filesystem::temp_directory_path() : options.shots) / file;
    // A folder that could not be made shows below, when the file in it cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out << AsText(Renderer::CaptureScreen(Screen::kCanvasSize).EncodePng());
    if (!out) throw Failure("cannot write " + path.string());
    return path;
}

}  // namespace drive
