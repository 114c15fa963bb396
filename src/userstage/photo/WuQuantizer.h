#pragma once
// Reduces a picture to a few colours by Xiaolin Wu's method, with alpha as a fourth channel: the colours are boxed,
// and the box with the most variance is cut where that leaves the least, until there are enough boxes.

#include <span>
#include <vector>

#include "engine/core/Color.h"

class WuQuantizer {
public:
    static constexpr int kMostColors = 256;

    struct Result {
        std::vector<Color32> palette;  // fewer than asked for when the picture has no more
        std::vector<uint8_t> indices;  // one for each pixel
    };

    // Safe on any thread. Throws std::invalid_argument for a count outside 1 to 256.
    static Result Quantize(std::span<const Color32> pixels, int colorCount);
};
