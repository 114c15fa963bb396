// Draws solids and flat shapes of a trailer's space as isometric SVG. x runs down to the right, y down to the left and
// z up, all in tiles. What is drawn later covers what was drawn before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace pack {

using Vec3 = glm::vec3;
using Outline = std::vector<Vec2>;

class IsoCanvas {
public:
    // A point of a plane has the two other coordinates, in their order.
    struct Plane {
        int axis = 2;
        float level = 0;

        Vec2 Flatten(Vec3 point) const;
        Vec3 Lift(Vec2 point) const;
    };

    struct Finish {
        Color color;
        bool isKnitted = false;
    };

    static Vec2 Project(Vec3 point) { return {point.x - point.y, point.z - (point.x + point.y) / 2}; }
    static Outline RoundedRect(const Rect& rect, float radius);

    // Added to every point that is drawn.
    Vec3 shift{0};

    // A box with the edges along one axis rounded. Its near end is `taper` times as wide as its far one.
    void Prism(Vec3 corner, Vec3 size, int axis, float radius, float taper, const Finish& finish);
    void Ball(Vec3 center, Vec2 radii, const Finish& finish);
    void Rod(Vec3 from, Vec3 to, float width, Color color);
    // Upright, facing the viewer.
    void Glyph(Vec3 center, float size, const std::string& glyph);

    void Fill(const Plane& plane, const Outline& outline, const Finish& finish);
    void Stroke(const Plane& plane, const Outline& points, float width, Color color, bool isDashed);
    void Stamp(const Plane& plane, Vec2 center, float size, const std::string& glyph);

    // Of all that has been drawn, in the room.
    Rect Bounds() const { return bounds.value_or(Rect()); }
    std::string ToSvg(const Rect& view, float unitsPerTile) const;

private:
    Outline Projected(const Plane& plane, const Outline& outline) const;
    std::string PlaneTransform(const Plane& plane) const;
    void AddPolygon(const Outline& points, Color color, float bleed);
    void Cover(Vec2 point, float reach);

    std::string body;
    std::optional<Rect> bounds;
};

}  // namespace pack
