// How the lobby canvas meets the screen: its layouts are made for the reference resolution, and it follows the screen's
// width (match 0), its height (match 1) or a blend of the two.
#pragma once

#include "engine/input/Screen.h"

struct CanvasScaler {
    Vec2 referenceResolution = Screen::kCanvasSize;
    float matchWidthOrHeight = 0;
};
