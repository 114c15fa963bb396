// One run of the client without a window, played through the same pointer and key events that the window would post.
// Whatever does not hold throws drive::Failure.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "tools/drive/Overlaps.h"

namespace drive {

class RealWindow;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A failure that no later step can mend: a logged error, a label that overflows or lies over another, input that
// stays switched off.
struct Defect : Failure {
    using Failure::Failure;
};

class Session {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kPatience = 30;  // seconds

    struct Options {
        std::filesystem::path home;
        std::filesystem::path deployment;  // with one, the run takes real time
        uint64_t seed = 1;
        int64_t startMs = 1773489600000;  // 2026-03-14T12:00:00Z
        std::string language = "en";      // the system's
        bool inWindow = false;        // shown in a real window, and played with the display's own mouse and keyboard
        std::filesystem::path shots;  // where screenshots of relative names go; the system's temporary folder if empty
        std::function<void(double seconds)>
            afterFrame;  // told what each frame's update took, the servers' turn left out
    };

    explicit Session(const Options& options);
    ~Session();

    Game& GetGame() { return *game; }
    const Options& GetOptions() const { return options; }

    // A logged error that was not expected, or a label that overflows its box or lies over another, fails the frame.
    void Step(int frames = 1);
    void RunFor(float seconds) { Step(RoundToInt(seconds * kFramesPerSecond)); }
    void WaitUntil(const std::string& what, const std::function<bool()>& holds, float seconds = kPatience);

    // The next error that holds the text is wanted; Finish fails if none came.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
    void ForgetExpectedErrors() { expectedErrors.clear(); }
    void Finish() const;

    // These wait for the node.
    Node& See(const std::string& path);
    Vec2 Reach(const std::string& path);  // its middle, once it is at rest and would get a press there
    void Tap(const std::string& path) { TapAt(Reach(path)); }

    // Why a press on the node's middle would not be acted on; empty when it would.
    static std::string Obstacle(const Node& node);

    // Each event takes a frame.
    void Finger(TouchPhase phase, Vec2 point);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int restFrames = 0);
    void Press(Key key);
    void Type(const std::string& text);
    // Keys of the display's own keyboard, as xdotool names them ("shift+Insert"): only in a real window, since the
    // window alone knows what a key means with its modifiers.
    void PressOnKeyboard(const std::string& keys);
    // In the real window only: the window moves under the pointer, which lies still, until the point lies under it.
    void MoveWindowUnder(Vec2 point);

    // Returns where it wrote the picture.
    std::filesystem::path Screenshot(const std::filesystem::path& file) const;
    double MeanFrameMs() const { return frames > 0 ? busySeconds * 1000 / frames : 0; }

private:
    void CheckLog();
    void CheckLabels();

    Options options;
    Log::Reader log;
    std::unique_ptr<RealWindow> window;
    std::unique_ptr<Game> game;
    std::vector<std::string> expectedErrors;
    std::vector<Ref<Node>> overflowing;
    std::vector<Overlap> overlapping;
    int64_t frames = 0;
    double busySeconds = 0;
};

}  // namespace drive
