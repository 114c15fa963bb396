/*
 * Draws only the inner lines, so a count of 0 or 1 draws nothing.
 */
#include "userstage/editor/CellGrid.h"

#include "engine/graphics/Painter.h"

REGISTER_COMPONENT(CellGrid);

void CellGrid::Paint(Painter& painter) {
    const Rect rect = node->LocalRect();
    // Half a screen pixel to each side keeps a line one pixel wide at any scale.
    const float halfPixel = 0.5f / painter.PixelsPerUnit();
    for (int i = 1; i < cellCount; ++i) {
        const Vec2 at = rect.At(Vec2(static_cast<float>(i) / static_cast<float>(cellCount)));
        painter.FillRect({{at.x - halfPixel, rect.min.y}, {at.x + halfPixel, rect.max.y}}, color);
        painter.FillRect({{rect.min.x, at.y - halfPixel}, {rect.max.x, at.y + halfPixel}}, color);
    }
}
