#include "tools/drive/RealWindow.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/graphics/Renderer.h"
#include "engine/time/Time.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr int kFramesPerPicture = 6;  // drawing in software is the slowest part of such a run
constexpr int kMostPolls = 2000;

void RunProgram(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = -1;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0) waitpid(child, &status, 0);
    if (status != 0) throw Failure(words[0] + " has failed");
}

}  // namespace

// The pointer may still lie where a process before this one left it, where a move to the same place would bring the
// window no event: it starts in the display's corner, which no press aims at.
RealWindow::RealWindow() {
    RunProgram({"xdotool", "mousemove", "0", "0"});
    pointer = Vec2i(0);
}

void RealWindow::Refresh() {
    window.PollEvents();
    if (Time::Frame() % kFramesPerPicture == 0 || Renderer::PictureWanted()) window.Present();
}

void RealWindow::Mouse(TouchPhase phase, Vec2 canvasPoint) {
    const Vec2i target = window.ToDesktop(canvasPoint);
    if (std::exchange(pointer, target) != target)
        Send({"mousemove", std::to_string(target.x), std::to_string(target.y)});
    if (phase != TouchPhase::Moved) Send({phase == TouchPhase::Began ? "mousedown" : "mouseup", "1"});
}

// A window manager may place the window's frame where it is told, the inside lying beside it by the frame's width, so
// the move is told again by what it missed.
void RealWindow::MoveUnder(Vec2 canvasPoint) {
    Vec2i frame = window.Corner();
    for (int moves = 0; moves < 3 && window.ToDesktop(canvasPoint) != *pointer; ++moves) {
        const Vec2i from = window.Corner();
        frame += *pointer - window.ToDesktop(canvasPoint);
        RunProgram({"xdotool", "search", "--onlyvisible", "--name", "^Tasselkin$", "windowmove", "%1",
                    std::to_string(frame.x), std::to_string(frame.y)});
        for (int polls = 0; window.Corner() == from && polls < kMostPolls; ++polls) {
            window.PollEvents();
            std::this_thread::sleep_for(5ms);
        }
    }
    if (window.ToDesktop(canvasPoint) != *pointer) throw Failure("the window did not come to lie under the pointer");
}

void RealWindow::Type(const std::string& text) {
    window.Present();  // this is where the window starts to take text
    Send({"type", text});
}

// A chord's modifier is held around its key, as a hand holds it: one that xdotool sends all at once can reach the
// window without its modifier.
void RealWindow::Press(const std::string& keys) {
    window.Present();
    const size_t last = keys.rfind('+');
    if (last == std::string::npos) return Send({"key", keys});
    const std::string modifiers = keys.substr(0, last);
    Send({"keydown", modifiers});
    Send({"key", keys.substr(last + 1)});
    Send({"keyup", modifiers});
}

void RealWindow::Send(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    RunProgram(words);
    for (int polls = 0; !window.PollEvents(); ++polls) {
        if (polls == kMostPolls) throw Failure("the window got no event for " + words[1]);
        std::this_thread::sleep_for(5ms);
    }
}

}  // namespace drive
