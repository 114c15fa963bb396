#include "engine/widgets/layout/LinearGroup.h"

#include "engine/scene/Attributes.h"
#include "engine/widgets/layout/LayoutElement.h"

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

void LinearGroup::Configure(Attributes& attributes) {
    LayoutGroup::Configure(attributes);
    attributes.Read("spacing", spacing);
    attributes.Read("stretch", stretch);
    attributes.Read("equal", equal);
}

float LinearGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    float length = 0;
    if (axis == mainAxis) {
        length = TotalLength(children);
    } else {
        for (const Node* child : children) length = std::max(length, child->Size()[axis]);
    }
    return length + padding.Total()[axis];
}

void LinearGroup::PlaceChildren(int axis) {
    if (axis == mainAxis) {
        PlaceAlong();
    } else {
        PlaceAcross();
    }
}

float LinearGroup::Flex(const Node& child) const {
    if (equal) return 1;
    const auto* element = child.Get<LayoutElement>();
    return element ? element->Flex() : 0;
}

float LinearGroup::BaseLength(const Node& child) const {
    const auto* element = child.Get<LayoutElement>();
    if (element && element->Preferred()[mainAxis] >= 0) return element->Preferred()[mainAxis];
    return Flex(child) > 0 ? 0 : child.Size()[mainAxis];
}

float LinearGroup::TotalLength(const std::vector<Node*>& children) const {
    float length = children.empty() ? 0 : -spacing;
    for (const Node* child : children) length += BaseLength(*child) + spacing;
    return length;
}

void LinearGroup::PlaceAlong() {
    const auto children = LayoutChildren();
    float totalFlex = 0;
    for (const Node* child : children) totalFlex += Flex(*child);

    const float length = TotalLength(children);
    const float spare = totalFlex > 0 ? std::max(0.f, Room(mainAxis) - length) : 0;
    float offset = StartOffset(mainAxis, length + spare);
    for (Node* child : children) {
        const float childLength = BaseLength(*child) + (spare > 0 ? spare * Flex(*child) / totalFlex : 0);
        PlaceChild(*child, mainAxis, offset, childLength);
        offset += childLength + spacing;
    }
}

void LinearGroup::PlaceAcross() {
    const int axis = 1 - mainAxis;
    for (Node* child : LayoutChildren()) {
        const float length = stretch ? Room(axis) : child->Size()[axis];
        PlaceChild(*child, axis, StartOffset(axis, length), length);
    }
}
