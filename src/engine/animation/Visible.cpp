#include "engine/animation/Visible.h"

#include "engine/graphics/Renderer.h"
#include "engine/time/Time.h"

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

float Pixels(const Node& node, Vec2 shiftInParent) {
    return glm::length(ParentsTurnsAndScales(node).Direction(shiftInParent)) * Renderer::PixelsPerUnit();
}

// A node's size tells how far a turn or a scaling moves its corners: at most its size times the change, whatever its
// pivot. A node without one may hold anything, and every change of it counts.
bool Spans(const Node& node) {
    return node.Size().x > 0 || node.Size().y > 0;
}

}  // namespace

namespace Visible {

bool Shift(const Node& node, Vec2 shift) {
    return Pixels(node, shift) >= 1;
}

bool Turn(const Node& node, float degrees) {
    if (degrees == 0) return false;
    return !Spans(node) || Pixels(node, node.Size() * glm::abs(node.Scale()) * std::abs(Radians(degrees))) >= 1;
}

bool Scaling(const Node& node, Vec2 before, Vec2 after) {
    if (before == after) return false;
    return !Spans(node) || Pixels(node, node.Size() * glm::abs(after - before)) >= 1;
}

}  // namespace Visible
