/*
 * Works on one axis per call: Arrange finds the node's new length by that axis's mode, passes the
 * difference on to the target, then resizes the node.
 */
#include "ui/fitters/ContentSizeFitter_TargetChange.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(ContentSizeFitter_TargetChange);

void ContentSizeFitter_TargetChange::Configure(Attributes& attributes) {
    for (int axis : {0, 1}) {
        attributes.Read(
            axis == 0 ? "horizontalFit" : "verticalFit", modes[axis],
            {{"none", FitMode::Unconstrained}, {"min", FitMode::MinSize}, {"preferred", FitMode::PreferredSize}});
    }
}

void ContentSizeFitter_TargetChange::Arrange(int axis) {
    if (modes[axis] == FitMode::Unconstrained) return;
    const float length =
        modes[axis] == FitMode::MinSize ? Layout::MinSize(*node, axis) : Layout::PreferredSize(*node, axis);
    // Must come before the node's own resize, because the growth is measured from its old size: a
    // node going from 100 to 130 takes a target of 200 to 230.
    if (target) Layout::SetSize(*target, axis, target->Size()[axis] + length - node->Size()[axis]);
    Layout::SetSize(*node, axis, length);
}
