/*
 * Converts between cells and vectors and turns directions by quarter steps.
 */
#include "data/Coordinate.h"

#include <fmt/format.h>

#include "data/Truncate.h"

Coordinate Coordinate::operator+(Vec2 offset) const {
    return *this + Coordinate(Truncate(offset.x), Truncate(offset.y));
}

Coordinate Coordinate::operator-(Vec2 offset) const {
    // Truncation toward zero is symmetric, so negating first is exact: subtracting 1.7 moves by
    // -1.
    return *this + -offset;
}

std::string Coordinate::ToString() const {
    return fmt::format("coordinate( {}, {} )", x, y);
}

Vec2 Coordinate::GetDirection(Coordinate start, Coordinate end) {
    const Coordinate difference = end - start;
    return {difference.x, difference.y};
}

Coordinate Coordinate::RotationDirection(Coordinate dir, bool isRight) {
    const int turn = isRight ? 1 : -1;
    // A right turn takes (1,0) to (0,-1) and a left turn to (0,1). The x part decides first, and a
    // zero direction stays zero.
    if (dir.x != 0) return {0, dir.x > 0 ? -turn : turn};
    if (dir.y != 0) return {dir.y > 0 ? turn : -turn, 0};
    return {};
}
