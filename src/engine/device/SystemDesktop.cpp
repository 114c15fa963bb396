#include "engine/device/SystemDesktop.h"

#include <climits>
#include <csignal>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/device/Device.h"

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

bool SystemDesktop::ChoosePicture(ChosenFile done) {
    int ends[2];
    if (chooser != 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    FileDescriptor readEnd(ends[0]);
    const FileDescriptor writeEnd(ends[1]);

    const char* arguments[] = {"zenity", "--file-selection", "--file-filter=*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG",
                               nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.Get(), STDOUT_FILENO);
    pid_t started = 0;
    const int error = posix_spawnp(&started, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    chooser = started;
    chooserOutput = std::move(readEnd);
    onChosen = std::move(done);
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

    if (chooser == 0 || waitpid(chooser, nullptr, WNOHANG) == 0) return;
    chooser = 0;

    std::string path(PATH_MAX, '\0');
    path.resize(std::max<ssize_t>(read(chooserOutput.Get(), path.data(), path.size()), 0));
    if (path.ends_with('\n')) path.pop_back();
    chooserOutput = {};
    Device::Complete(std::exchange(onChosen, nullptr), std::filesystem::path(path));
}
