// A cell of a stage picture. Its arithmetic wraps at eight bits.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"

struct Coordinate {
    int8_t x = 0;
    int8_t y = 0;

    constexpr Coordinate() = default;
    constexpr Coordinate(int x, int y) : x(static_cast<int8_t>(x)), y(static_cast<int8_t>(y)) {}
    static constexpr Coordinate FromPoint(int cellIndex, int width) { return {cellIndex % width, cellIndex / width}; }

    auto operator<=>(const Coordinate&) const = default;

    constexpr Coordinate operator+(Coordinate other) const { return {x + other.x, y + other.y}; }
    constexpr Coordinate operator-(Coordinate other) const { return {x - other.x, y - other.y}; }
    // The vector is truncated toward zero.
    Coordinate operator+(Vec2 offset) const;
    Coordinate operator-(Vec2 offset) const;

    // The cell index.
    constexpr int16_t GetPoint(int width) const { return static_cast<int16_t>(x + width * y); }
    std::string ToString() const;

    static Vec2 GetDirection(Coordinate start, Coordinate end);
    // The unit direction a quarter turn from `dir`, with y upward.
    static Coordinate RotationDirection(Coordinate dir, bool isRight);
};

template <>
struct std::hash<Coordinate> {
    size_t operator()(Coordinate cell) const {
        return static_cast<uint8_t>(cell.x) << 8 | static_cast<uint8_t>(cell.y);
    }
};
