/*
 * Answers questions about the game's window by asking Xlib through the display and window handle
 * that SDL holds, and picks out of SDL's wrapped server events those that concern that window. The
 * queries about a window go through Of, which yields nothing under another video driver, so their
 * answer there is empty or false. HearEvents has to run before ButtonPoint and StateChanged get
 * events to look at, and LogErrors before TakeError can report anything, as the two share
 * errorSeen.
 */
#include "engine/X11.h"

#include <array>
#include <atomic>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/WindowPlace.h"
#include "engine/core/Log.h"

// Last, for the X11 names that it brings.
#include <SDL_syswm.h>

namespace {

std::atomic<bool> errorSeen = false;

// Xlib ignores the returned value. A handler must send no request to the display, and
// XGetErrorText sends none.
int LogError(Display* display, XErrorEvent* error) {
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    Log::Error("The X server refused request {}.{} of the window: {}", error->request_code, error->minor_code,
               text.data());
    errorSeen = true;
    return 0;
}

struct X11Window {
    Display* display = nullptr;
    ::Window window = 0;
};

std::optional<X11Window> Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it has to be set before the call.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

}  // namespace

namespace X11 {

void LogErrors() {
    XSetErrorHandler(LogError);
}

bool TakeError() {
    // Reads and clears in one step, so that no error is told twice or lost between the two.
    return errorSeen.exchange(false);
}

std::optional<Vec2i> Size(SDL_Window* window) {
    const std::optional<X11Window> x = Of(window);
    ::Window root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!x || !XGetGeometry(x->display, x->window, &root, &left, &top, &width, &height, &border, &depth)) {
        return std::nullopt;
    }
    return Vec2i(static_cast<int>(width), static_cast<int>(height));
}

// A window manager is the one client that redirects the changes of the root window's children to itself.
bool Unmanaged(SDL_Window* window) {
    const std::optional<X11Window> x = Of(window);
    XWindowAttributes root{};
    if (!x || !XGetWindowAttributes(x->display, DefaultRootWindow(x->display), &root)) return false;
    // all_event_masks joins what all clients selected on the root; your_event_mask would hold this
    // connection's share alone.
    return (root.all_event_masks & SubstructureRedirectMask) == 0;
}

void HearEvents() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<Vec2> ButtonPoint(const SDL_Event& event, SDL_Window* window) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return {};
    const XEvent& told = event.syswm.msg->msg.x11.event;
    if (told.type != ButtonPress && told.type != ButtonRelease) return {};
    const std::optional<X11Window> x = Of(window);
    if (!x || told.xbutton.window != x->window) return {};
    return Vec2(static_cast<float>(told.xbutton.x), static_cast<float>(told.xbutton.y));
}

bool StateChanged(const SDL_Event& event, SDL_Window* window) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& told = event.syswm.msg->msg.x11.event;
    const std::optional<X11Window> x = Of(window);
    // With True no atom is created: where nobody has made it yet the result is None, which matches
    // no property.
    return x && told.type == PropertyNotify && told.xproperty.window == x->window &&
           told.xproperty.atom == XInternAtom(x->display, "_NET_WM_STATE", True);
}

std::optional<bool> ManagedFullScreen(SDL_Window* window) {
    const std::optional<X11Window> x = Of(window);
    if (!x || Unmanaged(window)) return std::nullopt;
    const Atom state = XInternAtom(x->display, "_NET_WM_STATE", True);
    const Atom fullScreen = XInternAtom(x->display, "_NET_WM_STATE_FULLSCREEN", True);
    // A state whose atom does not exist cannot be set on the window, so the answer is no, not
    // unknown.
    if (state == None || fullScreen == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    constexpr long kMostStates = 64;
    if (XGetWindowProperty(x->display, x->window, state, 0, kMostStates, False, AnyPropertyType, &type, &format, &count,
                           &left, &data) != Success) {
        return std::nullopt;
    }
    bool found = false;
    // A window without the property still gives Success, with format 0 and no items, and so counts
    // as not full screen.
    if (data && format == 32) {
        // A property of 32-bit items comes as an array of longs.
        const auto* states = reinterpret_cast<const Atom*>(data);
        for (unsigned long index = 0; index < count; ++index) found |= states[index] == fullScreen;
    }
    if (data) XFree(data);
    return found;
}

float DesktopScale() {
    const char* gdkScale = SDL_getenv("GDK_SCALE");
    std::string xftDpi;
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11") {
        // The resources are read as a connection opens, so a short one of its own tells them before there is a window.
        if (Display* display = XOpenDisplay(nullptr)) {
            // The string belongs to Xlib, so it is copied before the connection closes.
            if (const char* dpi = XGetDefault(display, "Xft", "dpi")) xftDpi = dpi;
            XCloseDisplay(display);
        }
    }
    // A string_view cannot be made from null, hence the empty text. With GDK_SCALE unset and
    // Xft.dpi at 144 the result is 144 / 96 = 1.5.
    return WindowPlace::DesktopScale(gdkScale ? gdkScale : "", xftDpi);
}

}  // namespace X11
