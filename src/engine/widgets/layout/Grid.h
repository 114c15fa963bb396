// Puts children into cells of one size, in rows and columns.
#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

class Grid : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Grid() { childAlign.y = 0; }

    void SetStartCorner(Corner corner) { Change(startCorner, corner); }
    void SetStartAxis(Axis axis) { Change(startAxis, axis); }
    void SetCellSize(Vec2 size) { Change(cellSize, size); }
    void SetSpacing(Vec2 gap) { Change(spacing, gap); }
    void SetConstraint(Constraint kind) { Change(constraint, kind); }
    void SetConstraintCount(int count) { Change(constraintCount, std::max(1, count)); }
    Vec2 CellSize() const { return cellSize; }
    Vec2 Spacing() const { return spacing; }

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

protected:
    // The distance of a column's left edge, or of a row's top edge, from the group's.
    virtual float CellOffset(int axis, int index, int count) const;

    void Configure(Attributes& attributes) override;
    void PlaceChildren(int axis) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) MarkDirty();
    }

    float Span(int axis, int cells) const;
    int CellsThatFit(int axis) const;
    Vec2i Capacity(int childCount) const;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};
