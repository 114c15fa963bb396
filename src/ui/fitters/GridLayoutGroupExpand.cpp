/*
 * Overrides the placing of cells, so that they spread over the node's full length.
 */
#include "ui/fitters/GridLayoutGroupExpand.h"

REGISTER_COMPONENT(GridLayoutGroupExpand);

float GridLayoutGroupExpand::CellOffset(int axis, int index, int count) const {
    const float pitch = node->Size()[axis] / count;
    const float start = padding.start[axis] - padding.Total()[axis] * childAlign[axis];
    // Without padding, four cells in 400 get a pitch of 100, and a centred cell of 60 starts 20
    // into its share.
    return start + pitch * index + childAlign[axis] * (pitch - CellSize()[axis]);
}
