/*
 * Tests points against an outline, and picks the running colliders that hold one.
 */
#include "engine/widgets/Collider.h"

REGISTER_COMPONENT(Collider);

bool Collider::Contains(Vec2 worldPoint) const {
    const Vec2 point = node->WorldToLocal(worldPoint);
    if (points.empty()) return node->LocalRect().Contains(point);

    // A ray to the right crosses the outline an odd number of times.
    bool inside = false;
    // Starting at the last point closes the outline.
    Vec2 from = points.back();
    for (const Vec2 to : points) {
        // Level edges never span, so the division below is never by zero, and a corner at the
        // point's height isn't counted twice where the outline passes through it.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside;
}

std::vector<Collider*> Collider::AllAt(const Node& world, Vec2 worldPoint) {
    std::vector<Collider*> hits = world.GetAllInChildren<Collider>();
    std::erase_if(hits,
                  [&](const Collider* collider) { return !collider->Running() || !collider->Contains(worldPoint); });
    return hits;
}
