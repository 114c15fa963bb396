// Shows parts of a window's back buffer, where the windowing system can: on X11, through GLX's copy of a part of the
// back buffer to the front. A frame that changed in a few places then costs the copy of those alone, where a swap
// copies the whole window; and the back buffer keeps what it holds, where a swap leaves it undefined.
#pragma once

#include <span>

#include "engine/core/Math.h"

struct SDL_Window;

class WindowParts {
public:
    // For the window whose context is current. Offers nothing where the system has no such copy.
    explicit WindowParts(SDL_Window* window);

    bool Offered() const { return copy != nullptr; }
    // In the window's pixels, with y upward as OpenGL counts them; what lies beyond `size`, the back buffer's, is left.
    void Show(std::span<const Rect> parts, Vec2i size) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    Copy copy = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
};
