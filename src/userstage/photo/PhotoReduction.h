#pragma once
// The slow steps from a photo's file to the cells of a canvas. They are safe on any thread.

#include <filesystem>
#include <optional>

#include "engine/graphics/Bitmap.h"

class PhotoReduction {
public:
    static constexpr int kLongestSide = 2048;

    // Small enough to show, and large enough for every map size. None for what is no picture, or a huge one.
    static std::optional<Bitmap> Load(const std::filesystem::path& file);

    // A square of mapSize cells in at most that many colours. Transparent pixels give empty cells.
    static Bitmap ToCells(const Bitmap& crop, int mapSize, int colorCount);
};
