#include "engine/Window.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/WindowPlace.h"
#include "engine/X11.h"
#include "engine/device/DesktopDialog.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/gpu/SoftwareThreads.h"
#include "engine/graphics/gpu/WindowParts.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"

namespace {

constexpr int kUsualRefreshRate = 60;
constexpr Vec2i kSmallestWindow{216, 384};
// A window manager tells the size of its frame soon after the window is shown, or never.
constexpr std::chrono::seconds kFrameToldWithin{2};

Rect RectOf(const SDL_Rect& rect) {
    return {Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)};
}

// What the display's panels and docks leave free.
Rect WorkArea(int display) {
    SDL_Rect area{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return {Vec2(0), Screen::kCanvasSize};
    return RectOf(area);
}

// A kept place opens on the display that holds most of it, or else the nearest, and is fitted into its work area. A
// first window opens in the middle of the first display's, at the size that the desktop's scale gives the canvas
// where that fits.
Rect FirstBounds(const std::optional<Rect>& kept, float desktopScale) {
    if (kept) {
        const Vec2i corner(kept->min), size(kept->Size());
        const SDL_Rect asked{corner.x, corner.y, size.x, size.y};
        const Rect area = WorkArea(std::max(0, SDL_GetRectDisplayIndex(&asked)));
        return WindowPlace::Fit(*kept, area, Vec2(0), Vec2(kSmallestWindow));
    }
    const Rect area = WorkArea(0);
    const Vec2 size(WindowPlace::FirstSize(area.Size(), Screen::kCanvasSize, desktopScale));
    const Vec2 corner = glm::floor(area.Center() - size * 0.5f);
    return {corner, corner + size};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_f: return Key::F;
        default: return std::nullopt;
    }
}

std::optional<Key> ControlKeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c:
        case SDLK_INSERT: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        case SDLK_LEFT: return Key::WordLeft;
        case SDLK_RIGHT: return Key::WordRight;
        case SDLK_BACKSPACE: return Key::WordBackspace;
        case SDLK_DELETE: return Key::WordDelete;
        default: return std::nullopt;
    }
}

// The older editing keys that the desktop's text fields still take: Shift+Insert pastes, and Shift+Delete cuts.
std::optional<Key> ShiftKeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_INSERT: return Key::Paste;
        case SDLK_DELETE: return Key::Cut;
        default: return std::nullopt;
    }
}

// A key means what Control makes of it while Control is held, or else what Shift makes of it. Either may be let go
// before the key or taken after it, so a key that goes up goes up in all of its meanings; one that was not down is not
// heard.
void PostKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> plain = KeyOf(event.keysym.sym);
    const std::array<std::pair<Uint16, std::optional<Key>>, 2> held{
        {{KMOD_CTRL, ControlKeyOf(event.keysym.sym)}, {KMOD_SHIFT, ShiftKeyOf(event.keysym.sym)}}};
    if (event.type == SDL_KEYDOWN) {
        const auto meant = std::ranges::find_if(
            held, [&](const auto& meaning) { return (event.keysym.mod & meaning.first) && meaning.second; });
        const std::optional<Key> key = meant != held.end() ? meant->second : plain;
        if (key) Input::Post(Input::KeyEvent{*key, true});
        return;
    }
    if (plain) Input::Post(Input::KeyEvent{*plain, false});
    for (const auto& [modifier, meaning] : held) {
        if (meaning) Input::Post(Input::KeyEvent{*meaning, false});
    }
}

TouchPhase PhaseOf(const SDL_TouchFingerEvent& event) {
    return event.type == SDL_FINGERDOWN ? TouchPhase::Began
           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                        : TouchPhase::Moved;
}

// "x y width height full-screen maximised", as KeepPlace writes it: the corner of the window manager's frame, and the
// size of what it frames.
std::optional<Rect> KeptBounds(const std::string& text, bool& fullScreen, bool& maximised) {
    std::istringstream fields(text);
    Vec2i corner, size;
    if (!(fields >> corner.x >> corner.y >> size.x >> size.y >> fullScreen >> maximised)) return std::nullopt;
    if (size.x < kSmallestWindow.x || size.y < kSmallestWindow.y) return std::nullopt;
    return Rect{Vec2(corner), Vec2(corner + size)};
}

// Of the window, overlaps counted twice.
float ShareOf(std::span<const Rect> areas, Vec2i window) {
    float covered = 0;
    for (const Rect& area : areas) covered += area.Width() * area.Height();
    return covered / static_cast<float>(std::max(1, window.x * window.y));
}

[[noreturn]] void FailToOpen() {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("The window cannot be opened: " + reason);
}

}  // namespace

Window::Window(const std::string& title, std::filesystem::path placeFile) : placeFile(std::move(placeFile)) {
    Engine::ConfigureHeap();
    SoftwareThreads::Choose();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window manager's close comes as the window's own event, which the game may answer with a question; a quit
    // from the system (SIGTERM, SIGINT, the session's end) always quits.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen();
    X11::LogErrors();
    X11::HearEvents();

    // SDL falls back to drivers that show nothing; those are for whoever asks for them by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("there is no display");
        FailToOpen();
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Nothing is drawn with a depth or stencil test, and the software renderer draws more quickly without their buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Place kept;
    const std::optional<Rect> keptBounds =
        this->placeFile.empty()
            ? std::nullopt
            : KeptBounds(Files::ReadText(this->placeFile).value_or(""), kept.fullScreen, kept.maximised);
    // Motion on the window steps by the desktop's points, as the eye sees it there.
    const float desktopScale = X11::DesktopScale();
    Renderer::SetPixelsPerPoint(desktopScale);
    const Rect bounds = FirstBounds(keptBounds, desktopScale);
    const Vec2i corner(bounds.min), size(bounds.Size());
    // A window kept maximised at a size that had to be fitted is maximised only once it is fitted with its frame, so
    // that it is given back inside the display.
    const bool maximised = keptBounds && kept.maximised;
    maximiseOnceFitted = maximised && bounds != *keptBounds;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (maximised && !maximiseOnceFitted ? SDL_WINDOW_MAXIMIZED : 0);
    window = SDL_CreateWindow(title.c_str(), corner.x, corner.y, size.x, size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) FailToOpen();
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    parts = std::make_unique<WindowParts>(window);
    place = kept;
    place.fullScreen = false;
    place.bounds = bounds;
    place.chosen = keptBounds ? keptBounds->Size() : bounds.Size();
    if (bounds.Size() != place.chosen) fittedSize = size;
    NotePlace();
    if (keptBounds && kept.fullScreen) SetFullScreen(true);
    fitFramedUntil = std::chrono::steady_clock::now() + kFrameToldWithin;
    pixels = CurrentPixels();
}

Window::~Window() {
    Renderer::Shutdown();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::SetIcon(Bitmap icon) {
    constexpr int kBitsPerPixel = 32;
    icon.FlipVertically();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), kBitsPerPixel,
                                           icon.Width() * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

namespace {

// The dialog that is telling why the game ends. A signal to end the game ends it too, and the game at once.
std::atomic<pid_t> tellingDialog = 0;
constexpr std::array kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

void EndWhileTelling(int signal) {
    if (const pid_t dialog = tellingDialog.load(); dialog > 0) kill(dialog, SIGTERM);
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);  // delivered as the handler returns
}

// While it lives, the signals that end a program end it, however the windowing system took them over.
class EndingOnSignals {
public:
    EndingOnSignals() {
        struct sigaction ending{};
        ending.sa_handler = EndWhileTelling;
        sigemptyset(&ending.sa_mask);
        for (size_t index = 0; index < kEndingSignals.size(); ++index) {
            sigaction(kEndingSignals[index], &ending, &previous[index]);
        }
    }
    EndingOnSignals(const EndingOnSignals&) = delete;
    ~EndingOnSignals() {
        for (size_t index = 0; index < kEndingSignals.size(); ++index) {
            sigaction(kEndingSignals[index], &previous[index], nullptr);
        }
    }

private:
    std::array<struct sigaction, kEndingSignals.size()> previous{};
};

}  // namespace

// The desktop's own dialog draws every script in the desktop's fonts; SDL's box on X11 knows only Latin ones, so it
// is there for a desktop without the dialog.
void Window::Tell(const std::string& message) const {
    std::string text;
    for (const char c : message) {
        if (c != '\r') text += c;
    }
    const EndingOnSignals ending;
    const std::string title = std::string("--title=") + SDL_GetWindowTitle(window);
    const std::string said = "--text=" + text;
    const char* arguments[] = {"zenity", "--error", "--no-markup", title.c_str(), said.c_str(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t standard;
    sigemptyset(&standard);
    for (const int signal : kEndingSignals) sigaddset(&standard, signal);
    posix_spawnattr_setsigdefault(&attributes, &standard);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    DesktopDialog environment;
    pid_t dialog = 0;
    const int spawned = posix_spawnp(&dialog, arguments[0], nullptr, &attributes, const_cast<char**>(arguments),
                                     environment.Environment());
    posix_spawnattr_destroy(&attributes);
    if (spawned == 0) {
        tellingDialog = dialog;
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(dialog, &status, 0)) < 0 && errno == EINTR) {
        }
        tellingDialog = 0;
        if (ended == dialog && DesktopDialog::Answered(status)) return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window), text.c_str(), window);
}

void Window::Run(const std::function<void(double)>& step, double seconds) {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;

    Clock::time_point last = Clock::now();
    const Clock::time_point begun = last;
    while (!Engine::QuitRequested() && Duration(Clock::now() - begun).count() < seconds) {
        const Clock::time_point start = Clock::now();
        const bool input = PollEvents();
        step(Duration(start - std::exchange(last, start)).count());
        Present();
        if (input || Time::Moving()) {
            // A swap waits for the display only on some systems, and an unchanged frame is not swapped at all.
            constexpr double kSlack = 0.0003;
            std::this_thread::sleep_until(start + Duration(FrameSeconds() - kSlack));
            continue;
        }
        // Nothing moves with the frames, and nothing came from the player: the next frames would change nothing,
        // until the ambient clock steps, the player does something or the window is shown otherwise. Whatever else
        // comes in the meantime, as a reply, waits that long at most.
        constexpr double kPastTheStep = 0.001;
        const double pause = std::max(FrameSeconds(), Time::UntilAmbientStep() + kPastTheStep);
        const auto wake = start + std::chrono::duration_cast<Clock::duration>(Duration(pause));
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
    }
    KeepPlace();
}

bool Window::FullScreen() const {
    return ownFullScreen || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

// Leaving full screen gives the window back as it was before: maximised, or at the size and place the player gave it.
// Where no window manager runs, nobody takes the window full screen when SDL asks, though SDL then believes it done:
// the window is laid over the whole display instead, and back.
void Window::SetFullScreen(bool on) {
    if (on == FullScreen()) return;
    NotePlace();
    if (ownFullScreen || (on && X11::Unmanaged(window))) {
        ownFullScreen = on;
        SDL_Rect display{};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display);
        const Rect to = on ? RectOf(display) : place.bounds;
        SDL_SetWindowPosition(window, static_cast<int>(to.min.x), static_cast<int>(to.min.y));
        SDL_SetWindowSize(window, static_cast<int>(to.Width()), static_cast<int>(to.Height()));
    } else {
        askedFullScreen = on;
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!on && place.maximised) SDL_MaximizeWindow(window);
    }
    NotePlace();
    Renderer::Invalidate();
}

// A window manager may take the window full screen or give it back of its own accord, by a key or a menu of its own;
// SDL is then told, so that F11 goes the other way and the place noted is the window's own. A state that differs from
// what the game has asked of it is one that it has not come to yet, as when F11 is pressed twice quickly.
void Window::FollowManager() {
    const std::optional<bool> shown = X11::ManagedFullScreen(window);
    if (!shown || ownFullScreen) return;
    if (askedFullScreen) {
        if (*askedFullScreen == *shown) askedFullScreen.reset();
        return;
    }
    if (*shown == static_cast<bool>(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return;
    SDL_SetWindowFullscreen(window, *shown ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    NotePlace();
    Renderer::Invalidate();
}

// The window manager's frame is known only once the window is shown, if ever. A window that would then reach past the
// work area, frame and all, is fitted into it, once, before the player moves it.
void Window::FitFramed() {
    if (!fitFramedUntil) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) {
        if (std::chrono::steady_clock::now() > *fitFramedUntil) {
            fitFramedUntil.reset();
            MaximiseOnceFitted();
        }
        return;
    }
    fitFramedUntil.reset();
    FitInsideFrame(top, left, bottom, right);
    MaximiseOnceFitted();
}

void Window::MaximiseOnceFitted() {
    if (!std::exchange(maximiseOnceFitted, false)) return;
    maximisingUntil = std::chrono::steady_clock::now() + kFrameToldWithin;
    SDL_MaximizeWindow(window);
}

void Window::FitInsideFrame(int top, int left, int bottom, int right) {
    if (FullScreen() || (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)) return;
    Vec2i corner, size;
    SDL_GetWindowPosition(window, &corner.x, &corner.y);
    SDL_GetWindowSize(window, &size.x, &size.y);
    const Vec2 before(left, top), after(right, bottom);
    const Rect framed{Vec2(corner) - before, Vec2(corner + size) + after};
    const Rect fitted =
        WindowPlace::Fit(framed, WorkArea(SDL_GetWindowDisplayIndex(window)), before + after, Vec2(kSmallestWindow));
    if (fitted == framed) return;
    const Vec2i inside(fitted.Size() - before - after), at(fitted.min + before);
    SDL_SetWindowSize(window, inside.x, inside.y);
    SDL_SetWindowPosition(window, at.x, at.y);
    fittedSize = inside;
    NotePlace();
}

// The bounds are those of the window as it was last neither full screen nor maximised, which it takes again when it
// leaves full screen or is no longer maximised. Full screen hides whether the window beneath it is maximised, so that
// stays as it was. A size other than the one that the game fitted the window to is the player's choice.
void Window::NotePlace() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Full screen, or on the way into or out of it, which the window manager's state shows before SDL hears of it.
    place.fullScreen = FullScreen();
    if (place.fullScreen || X11::ManagedFullScreen(window).value_or(false)) return;
    place.maximised = flags & SDL_WINDOW_MAXIMIZED;
    Vec2i corner, size, frame;
    SDL_GetWindowPosition(window, &corner.x, &corner.y);
    SDL_GetWindowSize(window, &size.x, &size.y);
    if (maximisingUntil && (place.maximised || std::chrono::steady_clock::now() > *maximisingUntil)) {
        maximisingUntil.reset();
    }
    if (place.maximised) maximisedSize = size;
    // The maximised size may come before the state that says so, and stay after it: it is no choice of the player's.
    if (place.maximised || maximisingUntil || maximisedSize == size) return;
    // A window manager places the frame where a new window asks to be, so the frame's corner is what comes back.
    if (SDL_GetWindowBordersSize(window, &frame.y, &frame.x, nullptr, nullptr) == 0) corner -= frame;
    place.bounds = {Vec2(corner), Vec2(corner + size)};
    if (fittedSize == size) return;
    fittedSize.reset();
    place.chosen = Vec2(size);
}

// The size kept is the one that the player chose, which the window takes again on a display where it fits.
void Window::KeepPlace() const {
    if (placeFile.empty() || place.bounds.Empty()) return;
    const Vec2i corner(place.bounds.min);
    const Vec2i size(place.chosen);
    const std::string text = std::to_string(corner.x) + ' ' + std::to_string(corner.y) + ' ' + std::to_string(size.x) +
                             ' ' + std::to_string(size.y) + ' ' + (place.fullScreen ? '1' : '0') + ' ' +
                             (place.maximised ? '1' : '0') + '\n';
    Files::WriteText(placeFile, text);
}

bool Window::PollEvents() {
    bool hadInput = false;
    pixels = CurrentPixels();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
        hadInput |= event.type >= SDL_KEYDOWN && event.type <= SDL_MOUSEWHEEL && event.type != SDL_KEYMAPCHANGED;
    }
    FitFramed();
    heardInput = hadInput;
    return hadInput;
}

bool Window::Present() {
    FollowTextInput();
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return false;
    // A window that shows parts of its back buffer is swapped only when its size has changed: its back buffer takes
    // the window's size when the first frame after a swap is drawn and keeps it until the next, and a copy from beyond
    // it is refused. So the size is the server's at this moment, whatever SDL has heard of it. A frame of a new size is
    // drawn whole and swapped, and so is the one after it, into the back buffer of the new size; so is a frame during
    // which the size changed, or after a copy that was refused.
    pixels = CurrentPixels();
    const bool refused = X11::TakeError();
    bool swap = !parts->Offered() || pixels != partsShownAt || refused;
    if (swap && parts->Offered()) Renderer::Invalidate();
    if (!Renderer::DrawFrame(Scenes::Root(), pixels, swap ? nullptr : &changed)) return false;
    swap = swap || CurrentPixels() != pixels;
    shownPixels = static_cast<double>(pixels.x) * pixels.y;
    if (!swap && !changed.empty()) shownPixels = ShareOf(changed, pixels) * shownPixels;
    if (swap) {
        SDL_GL_SwapWindow(window);
        if (parts->Offered()) {
            partsShownAt = pixels;
            Renderer::Invalidate();
        }
    } else if (changed.empty()) {
        const Rect whole{Vec2(0), Vec2(pixels)};
        parts->Show(std::span(&whole, 1), pixels);
    } else if (!heardInput && !Time::Moving() && SoftwareThreads::Team::FewForOneCore(ShareOf(changed, pixels))) {
        rasterisers.OnOneCore([&] { parts->Show(changed, pixels); });  // the ambient clock's step alone
    } else {
        parts->Show(changed, pixels);
    }
    if (onShown) onShown();
    return true;
}

double Window::FrameSeconds() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_SYSWMEVENT:
            serverButtonPoint = X11::ButtonPoint(event, window);
            if (X11::StateChanged(event, window)) FollowManager();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!HandleWindowKey(event.key)) PostKey(event.key);
            break;
        case SDL_TEXTINPUT: Input::Post(Input::TextEvent{event.text.text, false}); break;
        case SDL_TEXTEDITING: Input::Post(Input::TextEvent{event.edit.text, true}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 point = ToCanvas(Vec2(event.tfinger.x, event.tfinger.y) * Points());
            Input::Post(
                Input::FingerEvent{static_cast<int>(event.tfinger.fingerId) + 1, PhaseOf(event.tfinger), point});
            break;
        }
        default: HandleMouse(event);
    }
}

// A press, a release and the wheel happen where the server says, when it has said so. What it said belongs to the one
// event that SDL makes of it, of whichever button.
void Window::HandleMouse(const SDL_Event& event) {
    const bool buttonEvent =
        event.type == SDL_MOUSEWHEEL || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    const std::optional<Vec2> told = buttonEvent ? std::exchange(serverButtonPoint, std::nullopt) : std::nullopt;
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 at = PointerToCanvas(Vec2(event.motion.x, event.motion.y));
        if (event.motion.state & (SDL_BUTTON_RMASK | SDL_BUTTON_MMASK)) {
            const Vec2 from =
                PointerToCanvas(Vec2(event.motion.x - event.motion.xrel, event.motion.y - event.motion.yrel));
            Input::Post(Input::PanEvent{at, at - from});
        } else {
            Input::Post(Input::FingerEvent{0, TouchPhase::Moved, at});
        }
    } else if (event.type == SDL_MOUSEWHEEL) {
        const Vec2 at = told.value_or(Vec2(event.wheel.mouseX, event.wheel.mouseY));
        Input::Post(Input::WheelEvent{PointerToCanvas(at), event.wheel.preciseY});
    } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
               event.button.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
        const Vec2 at = told.value_or(Vec2(event.button.x, event.button.y));
        Input::Post(Input::FingerEvent{0, phase, PointerToCanvas(at)});
    }
}

// F11 and Alt+Enter belong to the window: they toggle full screen, and the game sees neither.
bool Window::HandleWindowKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT);
    if (key != SDLK_F11 && !altEnter) return false;
    if (event.type == SDL_KEYDOWN && !event.repeat) SetFullScreen(!FullScreen());
    return true;
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Engine::RequestClose(); break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_MAXIMIZED: NotePlace(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::FocusChanged().Raise(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::FocusChanged().Raise(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            NotePlace();
            Renderer::Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED: Renderer::Invalidate(); break;
        default: break;
    }
}

void Window::FollowTextInput() {
    if (textArea == Input::TextInputArea()) return;
    textArea = Input::TextInputArea();
    if (!textArea) {
        SDL_StopTextInput();
        return;
    }
    const Vec2i topLeft = ToWindow({textArea->min.x, textArea->max.y});
    const Vec2i size = Vec2i(ToWindow({textArea->max.x, textArea->min.y})) - topLeft;
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Vec2i Window::CurrentPixels() const {
    if (const std::optional<Vec2i> size = X11::Size(window)) return *size;
    Vec2i drawable;
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    return drawable;
}

// The window's size in the units of its events: its pixels, less the scale at which the system shows it.
Vec2 Window::Points() const {
    Vec2i points, drawable;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    if (drawable.x <= 0 || drawable.y <= 0) return points;
    return Vec2(pixels) * Vec2(points) / Vec2(drawable);
}

Vec2 Window::PointerToCanvas(Vec2 pointer) const {
    return WindowPlace::PointerToCanvas(Vec2i(pointer), Points());
}

Vec2 Window::ToCanvas(Vec2 windowPoint) const {
    return WindowPlace::ToCanvas(windowPoint, Points());
}

Vec2 Window::ToWindow(Vec2 canvasPoint) const {
    return WindowPlace::ToWindow(canvasPoint, Points());
}

Vec2i Window::ToDesktop(Vec2 canvasPoint) const {
    return Corner() + WindowPlace::PointerOver(canvasPoint, Points());
}

Vec2i Window::Corner() const {
    Vec2i corner;
    SDL_GetWindowPosition(window, &corner.x, &corner.y);
    return corner;
}
