// The canvas, and the logical screen that the game asks for. The window shows the canvas whole, at any size.
#pragma once

#include "engine/core/Math.h"

class Screen {
public:
    static constexpr Vec2 kCanvasSize{576, 1024};

    static Rect Canvas() { return Rect::Around(Vec2(0), kCanvasSize); }

    // What no notch or rounded corner hides, in fractions of the canvas. A window has neither.
    static inline Rect safeArea{{0, 0}, {1, 1}};

    // Logical pixels, counted from the lower left corner.
    static inline Vec2i resolution{576, 1024};
    static Vec2 CanvasToPixels(Vec2 point) { return (point / kCanvasSize + 0.5f) * Vec2(resolution); }
    static Vec2 PixelsToCanvas(Vec2 pixels) { return (pixels / Vec2(resolution) - 0.5f) * kCanvasSize; }
};
