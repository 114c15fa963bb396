// The canvas, and the logical screen that the game asks for. The window shows the canvas whole, at any size.
#pragma once

#include "engine/core/Math.h"

class Screen {
public:
    static constexpr Vec2 kCanvasSize{576, 1024};

    static Rect Canvas() { return Rect::Around(Vec2(0), kCanvasSize); }

    // Logical pixels, counted from the lower left corner.
    static inline Vec2i resolution{576, 1024};
    static Vec2 CanvasToPixels(Vec2 point) { return (point / kCanvasSize + 0.5f) * Vec2(resolution); }
    static Vec2 PixelsToCanvas(Vec2 pixels) { return (pixels / Vec2(resolution) - 0.5f) * kCanvasSize; }
};
