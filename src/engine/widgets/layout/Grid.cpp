#include "engine/widgets/layout/Grid.h"

#include <limits>

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Grid);

namespace {

int DivideUp(int count, int perLine) {
    return count == 0 ? 0 : (count - 1) / perLine + 1;
}

}  // namespace

void Grid::Configure(Attributes& attributes) {
    LayoutGroup::Configure(attributes);
    attributes.Read("cellSize", cellSize);
    attributes.Read("spacing", spacing);
    if (attributes.Read("columns", constraintCount)) constraint = Constraint::FixedColumnCount;
    if (attributes.Read("rows", constraintCount)) constraint = Constraint::FixedRowCount;
    constraintCount = std::max(1, constraintCount);
    attributes.Read("startAxis", startAxis, {{"horizontal", Axis::Horizontal}, {"vertical", Axis::Vertical}});
    attributes.Read("startCorner", startCorner,
                    {{"top-left", Corner::UpperLeft},
                     {"top-right", Corner::UpperRight},
                     {"bottom-left", Corner::LowerLeft},
                     {"bottom-right", Corner::LowerRight}});
}

float Grid::MinSize(int axis) const {
    if (axis == 0 && constraint == Constraint::Flexible) return padding.Total().x + cellSize.x;
    return PreferredSize(axis);
}

float Grid::PreferredSize(int axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    Vec2i cells = Capacity(count);
    if (constraint == Constraint::Flexible) cells = {CeilToInt(std::sqrt(float(count))), DivideUp(count, cells.x)};
    return padding.Total()[axis] + Span(axis, cells[axis]);
}

float Grid::CellOffset(int axis, int index, int count) const {
    return StartOffset(axis, Span(axis, count)) + (cellSize[axis] + spacing[axis]) * index;
}

void Grid::PlaceChildren(int axis) {
    // Which cell a child gets depends on both sides of the group, so both are placed once its height is known.
    if (axis == 0) return;
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;

    const int along = startAxis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const int perLine = Capacity(count)[along];
    Vec2i used;
    used[along] = std::min(perLine, count);
    used[across] = DivideUp(count, perLine);

    for (int i = 0; i < count; ++i) {
        Vec2i cell;
        cell[along] = i % perLine;
        cell[across] = i / perLine;
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) cell.x = used.x - 1 - cell.x;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) cell.y = used.y - 1 - cell.y;
        for (int side : {0, 1}) {
            PlaceChild(*children[i], side, CellOffset(side, cell[side], used[side]), cellSize[side]);
        }
    }
}

float Grid::Span(int axis, int cells) const {
    return cells == 0 ? 0 : (cellSize[axis] + spacing[axis]) * cells - spacing[axis];
}

int Grid::CellsThatFit(int axis) const {
    constexpr float kRoundingError = 0.001f;
    const float pitch = cellSize[axis] + spacing[axis];
    if (pitch <= 0) return std::numeric_limits<int>::max();
    return std::max(1, FloorToInt((Room(axis) + spacing[axis] + kRoundingError) / pitch));
}

Vec2i Grid::Capacity(int childCount) const {
    switch (constraint) {
        case Constraint::FixedColumnCount: return {constraintCount, DivideUp(childCount, constraintCount)};
        case Constraint::FixedRowCount: return {DivideUp(childCount, constraintCount), constraintCount};
        case Constraint::Flexible: break;
    }
    return {CellsThatFit(0), CellsThatFit(1)};
}
