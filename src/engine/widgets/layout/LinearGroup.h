// Puts children side by side (Row) or one below the other (Column). They keep their own sizes, but for those that
// stretch or flex.
#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

class LinearGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool stretch = false;  // every child spans the group across
    bool equal = false;    // the children share its length equally

    float PreferredSize(int axis) const override;

protected:
    explicit LinearGroup(int mainAxis) : mainAxis(mainAxis) {}

    void Configure(Attributes& attributes) override;
    void PlaceChildren(int axis) override;

private:
    float Flex(const Node& child) const;
    float BaseLength(const Node& child) const;
    float TotalLength(const std::vector<Node*>& children) const;
    void PlaceAlong();
    void PlaceAcross();

    int mainAxis;
};

class Row : public LinearGroup {
public:
    Row() : LinearGroup(0) {}
};

class Column : public LinearGroup {
public:
    Column() : LinearGroup(1) { childAlign.y = 0; }
};
