// Where the window opens on a display: the size of a first window, and a kept place fitted into a display as it is
// now. Rectangles are in the display's coordinates, the work area being what its panels and docks leave free. And where
// the canvas lies in a window of `points`, its size in the units of its events.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace WindowPlace {

// The share of the work area that a first window takes, in the shape that it is given.
constexpr float kShareOfWorkArea = 0.9f;

// `shape` at the desktop's scale, or where that is larger, the largest size of that shape within kShareOfWorkArea of
// the work area; in whole pixels.
Vec2i FirstSize(Vec2 workArea, Vec2 shape, float scale);

// The scale at which the desktop shows things, from what it says of it: the whole factor of GDK_SCALE where that is
// set, or else the resources' Xft.dpi against 96 dots an inch; 1 where neither says one.
float DesktopScale(std::string_view gdkScale, std::string_view xftDpi);

// The window's frame and all, fitted into the work area: moved as little as takes it inside, and only where it cannot
// be, its inside (the window less `frame`, the sum of its borders) shrunk by one factor until it can, never below
// `smallest`.
Rect Fit(const Rect& outer, const Rect& workArea, Vec2 frame, Vec2 smallest);

// The canvas is shown whole in the middle of the window, whose y points down.
Vec2 ToCanvas(Vec2 windowPoint, Vec2 points);
Vec2 ToWindow(Vec2 canvasPoint, Vec2 points);

// The pointer stands on a whole point of the window and means the middle of its square; to press a point of the
// canvas, it stands on the square that holds it.
Vec2 PointerToCanvas(Vec2i pointer, Vec2 points);
Vec2i PointerOver(Vec2 canvasPoint, Vec2 points);

}  // namespace WindowPlace
