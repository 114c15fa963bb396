// The colour of a stage picture's cell, and a grid of them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "foundation/Record.h"

struct EdtColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;  // 0 marks an empty cell
    RECORD("EdtColor", r, g, b, a)

    bool operator==(const EdtColor&) const = default;

    void SetColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) { *this = {red, green, blue, alpha}; }

    Color uColor() const;
    // Truncates each channel, so 0.5 becomes 127.
    static EdtColor FromColor(const Color& color);
};

// Starts out empty: every cell is (0, 0, 0, 0).
struct ColorGrid {
    ColorGrid() = default;
    ColorGrid(int width, int height) : width(width), height(height), cells(static_cast<size_t>(width) * height) {}

    EdtColor& At(int x, int y) { return cells[y * width + x]; }
    const EdtColor& At(int x, int y) const { return cells[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<EdtColor> cells;  // by cell index
};
