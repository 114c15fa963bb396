// A polygon in its node's local space by which the things of a world are picked, since a world takes no pointer events.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Collider : public Component {
public:
    std::vector<Vec2> points;  // without any, it is the node's rectangle

    bool Contains(Vec2 worldPoint) const;

    // The running colliders below `world` that hold the point, in tree order.
    static std::vector<Collider*> AllAt(const Node& world, Vec2 worldPoint);
};
