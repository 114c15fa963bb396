// A grid whose cells keep their size, each within an equal share of the whole rectangle.
#pragma once

#include "engine/widgets/layout/Grid.h"

class GridLayoutGroupExpand : public Grid {
protected:
    float CellOffset(int axis, int index, int count) const override;
};
