// Turns a picture into a grid of cells in a few colours, as for knitting.
#pragma once

#include "engine/graphics/Bitmap.h"

namespace pack {

// One pixel for each cell of a square grid, with the picture as large as it fits in its middle; a cell that is mostly
// uncovered is clear. The colours are chosen first and each cell then takes the one that covers most of it, so no
// muddy blends appear. Dark colours count nearly double, which keeps eyes and outlines. There may be fewer colours than
// asked for, since no two are alike. The result depends on the arguments alone.
Bitmap ReduceToGrid(const Bitmap& picture, int side, int colorCount);

}  // namespace pack
