/*
 * Copies colours cell by cell between a stage grid and a picture of the same size, alpha included,
 * so either conversion undoes the other.
 */
#include "data/GridBitmap.h"

ColorGrid ToColorGrid(const Bitmap& bitmap) {
    ColorGrid grid(bitmap.Width(), bitmap.Height());
    std::ranges::transform(bitmap.Pixels(), grid.cells.begin(), [](Color32 c) { return EdtColor{c.r, c.g, c.b, c.a}; });
    return grid;
}

Bitmap ToBitmap(const ColorGrid& grid) {
    Bitmap bitmap(grid.width, grid.height);
    std::ranges::transform(grid.cells, bitmap.Pixels().begin(), [](EdtColor c) { return Color32{c.r, c.g, c.b, c.a}; });
    return bitmap;
}
