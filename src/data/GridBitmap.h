#pragma once
// Between a grid of stage colours and a picture with one pixel a cell.

#include "data/EdtColor.h"
#include "engine/graphics/Bitmap.h"

ColorGrid ToColorGrid(const Bitmap& bitmap);
Bitmap ToBitmap(const ColorGrid& grid);
