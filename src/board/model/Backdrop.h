// The knitting around a picture: one of three colours, which deepens row by row from the picture's top.
#pragma once

#include "data/EdtColor.h"

class Backdrop {
public:
    enum class ColorSet { Red, Blue, Green };

    Backdrop(ColorSet colorSet = ColorSet::Blue, int pictureHeight = 0) : colorSet(colorSet), height(pictureHeight) {}
    static Backdrop OfStage(int stageTotalIdx, int pictureHeight);

    Color Row(int y) const;
    // The cell's own colour, unless it is empty.
    Color Behind(EdtColor cell, int y) const { return cell.a != 0 ? cell.uColor().WithAlpha(1) : Row(y); }

private:
    ColorSet colorSet;
    int height;
};
