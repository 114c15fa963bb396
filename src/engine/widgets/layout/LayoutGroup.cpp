#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/scene/Attributes.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace {

void ReadPadding(const Attributes& attributes, LayoutGroup::Padding& padding) {
    std::vector<float> sides;
    if (!attributes.Read("padding", sides)) return;
    switch (sides.size()) {
        case 1: padding = {Vec2(sides[0]), Vec2(sides[0])}; break;
        case 2: padding = {{sides[0], sides[1]}, {sides[0], sides[1]}}; break;
        case 4: padding = {{sides[0], sides[1]}, {sides[2], sides[3]}}; break;
        default: attributes.Fail("padding", "takes one number, two (x y) or four (left top right bottom)");
    }
}

}  // namespace

void LayoutGroup::Configure(Attributes& attributes) {
    ReadPadding(attributes, padding);
    fit.ReadSizes(attributes, "fit");
    attributes.Read("childAlign", childAlign,
                    {{"top-left", {0, 0}},
                     {"top", {0.5f, 0}},
                     {"top-right", {1, 0}},
                     {"left", {0, 0.5f}},
                     {"center", {0.5f, 0.5f}},
                     {"right", {1, 0.5f}},
                     {"bottom-left", {0, 1}},
                     {"bottom", {0.5f, 1}},
                     {"bottom-right", {1, 1}}});
}

void LayoutGroup::Arrange(int axis) {
    if (fit[axis]) Layout::SetSize(*node, axis, Layout::PreferredSize(*node, axis));
    PlaceChildren(axis);
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
    std::vector<Node*> found;
    for (const auto& child : node->Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->ActiveSelf() && !(element && element->IgnoresLayout())) found.push_back(child.get());
    }
    return found;
}

float LayoutGroup::StartOffset(int axis, float length) const {
    return padding.start[axis] + (Room(axis) - length) * childAlign[axis];
}

void LayoutGroup::PlaceChild(Node& child, int axis, float offset, float length) const {
    Layout::SetSize(child, axis, length);
    const Rect area = node->LocalRect();
    const float lowEdge = axis == 0 ? area.min.x + offset : area.max.y - offset - length;
    Vec2 position = child.LocalPosition();
    position[axis] = lowEdge + length * child.Pivot()[axis];
    child.SetLocalPosition(position);
}
