#pragma once
// The picture being drawn: its cells, the brushes that change them and the states that undo goes back to.

#include <array>

#include "engine/graphics/Bitmap.h"

class PixelCanvas {
public:
    static constexpr Color32 kWhite{255, 255, 255, 255};

    // One pixel a cell; empty while there is no canvas.
    const Bitmap& Cells() const { return colorMap; }
    bool Contains(Vec2i cell) const { return colorMap.Contains(cell.x, cell.y); }

    // Starts on another picture, with nothing to undo.
    void Reset(Bitmap cells);

    // A brush is 0 to 3, for a footprint of 1, 4, 9 or 13 cells. What falls outside the canvas is left out.
    void DrawPixel(Vec2i cell, int brush, Color32 color);
    void DrawLine(Vec2i from, Vec2i to, int brush, Color32 color);
    // Colours the area of one colour around the cell. It does not leak across corners.
    void FillPixel(Vec2i cell, Color32 color);

    void PushStack();
    void OnBackStack();

private:
    static constexpr int stackSize = 30;

    Bitmap colorMap;
    std::array<Bitmap, stackSize> colorMapStack;  // a ring, whose slot at stackIdx is never in use
    int stackIdx = 0;
    int undoCount = 0;
};
