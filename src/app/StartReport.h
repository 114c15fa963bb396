// How a start is timed from outside. With TASSELKIN_START_REPORT=title in its environment the game says on standard
// output when it has shown its first title frame; with =map, also when its world map first takes input, and it goes on
// until the map has taken input for half a second. Then it says its peak memory and quits. Each moment is a line of
// its name and the steady clock in nanoseconds, which every process shares: "title 123", "map 456", "peak KIB".
#pragma once

#include <memory>
#include <string>

class StartReport {
public:
    static std::unique_ptr<StartReport> FromEnvironment();  // none when the variable is not set

    explicit StartReport(std::string last) : last(std::move(last)) {}

    void FrameShown();  // after a frame is drawn and shown
    void FrameDone();   // after each frame's step, shown or not

private:
    static constexpr int kCalmFrames = 30;

    void Say(const std::string& moment);
    void End();

    std::string last;  // the moment after which the game quits
    bool titleShown = false;
    int calm = 0;
};
