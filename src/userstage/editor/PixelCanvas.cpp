/*
 * Edits a grid of colours with brushes and a flood fill, and keeps earlier grids in a ring for
 * undo. Strokes go through DrawPixel, which clips each brush cell. PushStack has to run before a
 * change, because OnBackStack restores the last grid pushed.
 */
#include "userstage/editor/PixelCanvas.h"

namespace {

struct DrawShape {
    std::vector<Vec2i> drawPoint;
};

const DrawShape drawShape[] = {
    {{{0, 0}}},
    {{{-1, 1}, {0, 1}, {-1, 0}, {0, 0}}},
    {{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
    {{{0, 2}, {-1, 1}, {0, 1}, {1, 1}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {-1, -1}, {0, -1}, {1, -1}, {0, -2}}},
};

constexpr Vec2i kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

void PixelCanvas::Reset(Bitmap cells) {
    colorMap = std::move(cells);
    stackIdx = 0;
    undoCount = 0;
}

void PixelCanvas::DrawPixel(Vec2i cell, int brush, Color32 color) {
    for (const Vec2i offset : drawShape[brush].drawPoint) {
        if (const Vec2i target = cell + offset; Contains(target)) colorMap.At(target.x, target.y) = color;
    }
}

void PixelCanvas::DrawLine(Vec2i from, Vec2i to, int brush, Color32 color) {
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    // When both ends are the same cell, steps is 0: the divisor 1 avoids dividing by zero and the
    // loop still draws one point. From (0,0) to (4,2) the step is (1, 0.5), and the cells are
    // (0,0), (1,1), (2,1), (3,2) and (4,2).
    const Vec2 step = Vec2(to - from) / static_cast<float>(std::max(steps, 1));
    Vec2 point(from);
    for (int i = 0; i <= steps; ++i, point += step) DrawPixel(Vec2i(point + 0.5f), brush, color);
}

void PixelCanvas::FillPixel(Vec2i cell, Color32 color) {
    const Color32 target = colorMap.At(cell.x, cell.y);
    // Without this return, coloured cells would still match target and the fill would never end.
    if (target == color) return;

    colorMap.At(cell.x, cell.y) = color;
    for (std::deque gridNodes{cell}; !gridNodes.empty(); gridNodes.pop_front()) {
        for (const Vec2i offset : kNeighbours) {
            const Vec2i next = gridNodes.front() + offset;
            if (!Contains(next) || colorMap.At(next.x, next.y) != target) continue;
            colorMap.At(next.x, next.y) = color;
            gridNodes.push_back(next);
        }
    }
}

void PixelCanvas::PushStack() {
    colorMapStack[stackIdx] = colorMap;
    stackIdx = (stackIdx + 1) % stackSize;
    // One slot stays spare: after 30 pushes stackIdx is back at 0, and 29 undos end at slot 1.
    undoCount = std::min(undoCount + 1, stackSize - 1);
}

void PixelCanvas::OnBackStack() {
    if (undoCount == 0) return;
    --undoCount;
    stackIdx = (stackIdx + stackSize - 1) % stackSize;
    colorMap = colorMapStack[stackIdx];
}
