#pragma once
// The colours that a canvas offers before any are rented.

#include <vector>

#include "engine/graphics/Bitmap.h"

class CanvasPalette {
public:
    // For drawing from scratch.
    static std::vector<Color32> Basic();
    // The photo's own colours, darkest first.
    static std::vector<Color32> OfPhoto(const Bitmap& cells);
};
