// The base of rows, columns and grids: places the active children of its node. Here distances and alignments run as a
// page is read, from the left and from the top. After changing a field from code, call MarkDirty.
#pragma once

#include <vector>

#include "engine/widgets/layout/Axes.h"
#include "engine/widgets/layout/Layout.h"

class LayoutGroup : public LayoutController {
public:
    struct Padding {
        Vec2 start{0};  // left and top
        Vec2 end{0};    // right and bottom

        Vec2 Total() const { return start + end; }
    };

    Padding padding;
    Vec2 childAlign{0.5f};
    Axes fit;  // on these axes the node takes the size of its content

    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }

protected:
    virtual void PlaceChildren(int axis) = 0;

    void Configure(Attributes& attributes) override;
    void Arrange(int axis) final;

    std::vector<Node*> LayoutChildren() const;
    float Room(int axis) const { return node->Size()[axis] - padding.Total()[axis]; }

    // Where content of that length starts, by the padding and the alignment.
    float StartOffset(int axis, float length) const;

    // Sizes the child and puts its left or top edge at that distance from the group's.
    void PlaceChild(Node& child, int axis, float offset, float length) const;
};
