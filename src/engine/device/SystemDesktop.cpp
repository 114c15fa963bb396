#include "engine/device/SystemDesktop.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>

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

// The environment of the game, in which a chooser reads its arguments in the player's locale where that is installed
// with UTF-8 characters; elsewhere its own messages are in English, and a title in another script still comes through.
// In a locale that it cannot load a chooser cannot read a title that is not ASCII, and ends at once.
std::vector<std::string> ChooserEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    const locale_t players = newlocale(LC_CTYPE_MASK, "", locale_t{});
    const bool readsUtf8 = players && std::string_view(nl_langinfo_l(CODESET, players)) == "UTF-8";
    if (players) freelocale(players);
    if (!readsUtf8) {
        std::erase_if(variables, [](const std::string& variable) { return variable.starts_with("LC_ALL="); });
        variables.emplace_back("LC_ALL=C.UTF-8");
    }
    return variables;
}

// zenity's statuses: a file chosen, or none.
constexpr int kChosen = 0;
constexpr int kNoneChosen = 1;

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
    const std::vector<std::string> variables = ChooserEnvironment();
    std::vector<char*> environment;
    for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    pid_t started = 0;
    const int error = posix_spawnp(&started, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()),
                                   environment.data());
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
    const bool answered = WIFEXITED(status) && (WEXITSTATUS(status) == kChosen || WEXITSTATUS(status) == kNoneChosen);
    if (!answered && unopened) return Device::Complete(std::move(unopened));
    Device::Complete(std::move(chosen), std::filesystem::path(answered ? path : ""));
}
