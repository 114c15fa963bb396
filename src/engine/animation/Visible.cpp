#include "engine/animation/Visible.h"

#include <optional>

#include "engine/graphics/Renderer.h"
#include "engine/time/Time.h"
#include "engine/widgets/Graphic.h"

namespace {

// The turns and scales of the node's parents, as Node::ToWorld has them, without their places: a shift does not depend
// on those, which cost the layout's sums. The channels of a rig mostly move nodes of one parent, one after the other,
// and the last parent's is kept for the frame.
Affine ParentsTurnsAndScales(const Node& node) {
    static const Node* lastParent = nullptr;
    static int64_t lastFrame = -1;
    static Affine last;
    if (node.Parent() == lastParent && Time::Frame() == lastFrame) return last;
    Affine linear;
    for (const Node* above = node.Parent(); above && !above->isSpace; above = above->Parent()) {
        linear = Affine::From(Vec2(0), above->Rotation(), above->Scale() * above->pressScale) * linear;
    }
    lastParent = node.Parent();
    lastFrame = Time::Frame();
    return last = linear;
}

float Points(const Node& node, Vec2 shiftInParent) {
    return glm::length(ParentsTurnsAndScales(node).Direction(shiftInParent)) * Renderer::PixelsPerUnit() /
           Renderer::PixelsPerPoint();
}

bool Spans(const Node& node) {
    return node.Size().x > 0 || node.Size().y > 0;
}

// How far from the node's pivot, along either axis and in its units before its own turn and scale, its rectangle and
// the pictures below it reach: a turn or a scaling of the node moves nothing farther than that times the change. A
// bone of a figure has no size of its own, and the pictures on it reach beyond its children. A picture without a size
// may draw anything, as may a node with neither a size nor pictures below it: then there is no such bound.
std::optional<Vec2> Reach(const Node& node) {
    std::optional<Vec2> reach;
    bool bounded = true;
    const auto take = [&](const Rect& rect) {
        const Vec2 far = glm::max(glm::abs(rect.min), glm::abs(rect.max));
        reach = reach ? glm::max(*reach, far) : far;
    };
    const auto visit = [&](const auto& self, const Node& above, const Affine& toNode) -> void {
        for (const auto& child : above.Children()) {
            const Affine childToNode = toNode * child->ToParent();
            if (child->Get<Graphic>()) {
                if (!Spans(*child)) bounded = false;
                take(childToNode.Bounds(child->LocalRect()));
            }
            self(self, *child, childToNode);
        }
    };
    if (Spans(node)) take(node.LocalRect());
    visit(visit, node, Affine());
    return bounded ? reach : std::nullopt;
}

}  // namespace

namespace Visible {

bool Shift(const Node& node, Vec2 shift) {
    return Points(node, shift) >= 1;
}

bool Turn(const Node& node, float degrees) {
    if (degrees == 0) return false;
    const std::optional<Vec2> reach = Reach(node);
    return !reach || Points(node, *reach * glm::abs(node.Scale()) * std::abs(Radians(degrees))) >= 1;
}

bool Scaling(const Node& node, Vec2 before, Vec2 after) {
    if (before == after) return false;
    const std::optional<Vec2> reach = Reach(node);
    return !reach || Points(node, *reach * glm::abs(after - before)) >= 1;
}

}  // namespace Visible
