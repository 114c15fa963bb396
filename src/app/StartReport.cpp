/*
 * Watches the frames that main reports and prints when the title is shown and when the map becomes
 * usable. FrameShown handles the title and FrameDone counts usable lobby frames; either can reach
 * End, which prints the memory peak and asks the engine to quit.
 */
#include "app/StartReport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scenes.h"

namespace {

// The kernel's own peak of this process since its start.
long long PeakKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // From "VmHWM:   5120 kB" the text after the colon is parsed: stoll skips the blanks and
        // stops at the unit, giving 5120.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(line.find(':') + 1));
    }
    // Zero stands for an unknown peak, as where this file can't be read.
    return 0;
}

}  // namespace

std::unique_ptr<StartReport> StartReport::FromEnvironment() {
    const char* last = std::getenv("TASSELKIN_START_REPORT");
    // The null test must come first, since a string_view can't be made from null. Other values
    // count as unset.
    if (!last || (std::string_view(last) != "title" && std::string_view(last) != "map")) return nullptr;
    return std::make_unique<StartReport>(last);
}

void StartReport::FrameShown() {
    if (!titleShown && Scenes::ActiveName() == "Title") {
        titleShown = true;
        Say("title");
        if (last == "title") End();
    }
}

void StartReport::FrameDone() {
    const bool usable = Scenes::ActiveName() == "Lobby" && EventSystem::Enabled();
    calm = usable ? calm + 1 : 0;
    if (calm == 1) Say("map");  // said again, should the lobby switch input off before it is calm
    // The count starts over after an unusable frame, so these frames must be consecutive. Equality
    // keeps End from running again if the count goes on.
    if (calm == kCalmFrames) End();
}

void StartReport::Say(const std::string& moment) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %lld\n", moment.c_str(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // Output to a pipe is buffered, so without the flush a reader would get the line late.
    std::fflush(stdout);
}

void StartReport::End() {
    std::printf("peak %lld\n", PeakKib());
    std::fflush(stdout);
    Engine::Quit();
}
