#pragma once
// The lines between the cells of a square canvas.

#include "engine/widgets/Graphic.h"

class CellGrid : public Graphic {
public:
    int cellCount = 0;

    void Paint(Painter& painter) override;
};
