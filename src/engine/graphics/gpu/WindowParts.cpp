/*
 * Finds GLX's functions at run time through SDL, so that nothing here needs GLX to link. The
 * constructor gives up at the first check that fails, which leaves `copy` null and Offered false.
 * Show calls through that pointer unchecked, so it may be given parts only where Offered is true.
 * The display and drawable are those current at construction.
 */
#include "engine/graphics/gpu/WindowParts.h"

#include <string_view>

#include <SDL.h>

namespace {

constexpr int kScreenOfContext = 0x800C;  // GLX_SCREEN

using CurrentDisplay = void* (*)();
using CurrentDrawable = unsigned long (*)();
using CurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Matches whole words only: for "GLX_A" in "GLX_AB GLX_A", the match at 0 is followed by B, so the
// search goes on to the one at 7.
bool Lists(std::string_view extensions, std::string_view name) {
    for (size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

// A context made through EGL, as on Wayland, has no GLX context current, and is left to swap whole.
WindowParts::WindowParts(SDL_Window* window) {
    if (!window || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    const auto currentDisplay = Find<CurrentDisplay>("glXGetCurrentDisplay");
    const auto currentDrawable = Find<CurrentDrawable>("glXGetCurrentDrawable");
    const auto currentContext = Find<CurrentContext>("glXGetCurrentContext");
    const auto queryContext = Find<QueryContext>("glXQueryContext");
    const auto queryExtensions = Find<QueryExtensions>("glXQueryExtensionsString");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !queryExtensions) return;
    void* const context = currentContext();
    display = currentDisplay();
    drawable = currentDrawable();
    int screen = 0;
    if (!context || !display || !drawable || queryContext(display, context, kScreenOfContext, &screen) != 0) return;
    const char* const extensions = queryExtensions(display, screen);
    // An address alone proves nothing, since GLX may return one for a function that it does not
    // support; the list of extensions decides.
    if (extensions && Lists(extensions, "GLX_MESA_copy_sub_buffer")) copy = Find<Copy>("glXCopySubBufferMESA");
}

void WindowParts::Show(std::span<const Rect> parts, Vec2i size) const {
    const Rect whole{Vec2(0), Vec2(size)};
    for (const Rect& part : parts) {
        // Rounded outward, so that pixels covered in part are copied too: 10.2 to 20.6 becomes 10
        // to 21.
        const Rect shown = Rect{glm::floor(part.min), glm::ceil(part.max)}.Intersection(whole);
        if (shown.Empty()) continue;
        const Vec2i corner(shown.min), extent(shown.Size());
        copy(display, drawable, corner.x, corner.y, extent.x, extent.y);
    }
}
