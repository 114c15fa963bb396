#include "engine/device/SystemDesktop.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/device/DesktopDialog.h"
#include "engine/device/Device.h"

// Last, for the X11 names that it brings.
#include <SDL_syswm.h>

namespace {

// The X11 window of the game, or 0 when there is none (another video driver, or no window yet).
unsigned long GameWindowId() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

}  // namespace

SystemDesktop::~SystemDesktop() {
    if (chooser == 0) return;
    kill(chooser, SIGTERM);
    waitpid(chooser, nullptr, 0);
}

std::string SystemDesktop::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SystemDesktop::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// SDL's own opener reports success even when no browser is there; xdg-open says so by its exit status.
bool SystemDesktop::Launch(const std::string& url, Unopened unopened) {
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    pid_t started = 0;
    if (posix_spawnp(&started, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        return false;
    }
    openers.push_back({started, std::move(unopened)});
    return true;
}

bool SystemDesktop::ChoosePicture(const std::string& title, ChosenFile done, Unopened unopened) {
    int ends[2];
    if (chooser != 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    FileDescriptor readEnd(ends[0]);
    const FileDescriptor writeEnd(ends[1]);

    // A child of the game's window, which the window manager keeps over it and centres on it.
    const std::string titled = "--title=" + title;
    const std::string attached = "--attach=" + std::to_string(GameWindowId());
    std::vector<const char*> arguments{"zenity", "--file-selection", "--modal", titled.c_str(),
                                       "--file-filter=*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"};
    if (GameWindowId() != 0) arguments.push_back(attached.c_str());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.Get(), STDOUT_FILENO);
    DesktopDialog dialog;
    pid_t started = 0;
    const int error = posix_spawnp(&started, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()),
                                   dialog.Environment());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    chooser = started;
    chooserOutput = std::move(readEnd);
    onChosen = std::move(done);
    onUnopened = std::move(unopened);
    return true;
}

void SystemDesktop::Update() {
    // The answers run once the list is settled, since one of them may open another page.
    std::vector<Unopened> unshown;
    std::erase_if(openers, [&](Opener& opener) {
        int status = 0;
        if (waitpid(opener.process, &status, WNOHANG) == 0) return false;
        if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0) && opener.unopened) {
            unshown.push_back(std::move(opener.unopened));
        }
        return true;
    });
    for (const Unopened& unopened : unshown) unopened();

    int status = 0;
    if (chooser == 0 || waitpid(chooser, &status, WNOHANG) == 0) return;
    chooser = 0;

    std::string path(PATH_MAX, '\0');
    path.resize(std::max<ssize_t>(read(chooserOutput.Get(), path.data(), path.size()), 0));
    if (path.ends_with('\n')) path.pop_back();
    chooserOutput = {};
    ChosenFile chosen = std::exchange(onChosen, nullptr);
    Unopened unopened = std::exchange(onUnopened, nullptr);
    // Any other end is one in which the chooser was never shown, or went before the player answered it.
    const bool answered = DesktopDialog::Answered(status);
    if (!answered && unopened) return Device::Complete(std::move(unopened));
    Device::Complete(std::move(chosen), std::filesystem::path(answered ? path : ""));
}
