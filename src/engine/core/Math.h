// Vectors, rectangles and transforms of the plane. y points up everywhere.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// The value at t between a and b; t is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Where the value lies between a and b, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

// Halves round to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

inline float MoveTowards(float from, float to, float step) {
    return from + std::clamp(to - from, -step, step);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

// The parts of an area around a hole in it: the rows below and above it, and the two sides.
template <class Use>
void ForEachPartAround(const Rect& area, const Rect& hole, const Use& use) {
    const Rect inside = hole.Intersection(area);
    if (inside.Empty()) return use(area);
    const Rect parts[] = {{area.min, {area.max.x, inside.min.y}},
                          {{area.min.x, inside.max.y}, area.max},
                          {{area.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
                          {{inside.max.x, inside.min.y}, {area.max.x, inside.max.y}}};
    for (const Rect& part : parts) {
        if (!part.Empty()) use(part);
    }
}

// A linear map followed by a shift. (a * b)(p) is a(b(p)).
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(Radians(degrees));
        const float sin = std::sin(Radians(degrees));
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    // A collapsed transform has no inverse; it gives one that maps every point to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around((*this)(rect.Center()), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
    }

    bool operator==(const Affine&) const = default;
};
