// The parts that a trailer's body is drawn from: where each is pinned in the scene, and the six paints.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct BodyParts {
    Vec2 front;
    Vec2 center;
    Vec2 centerExtends;
    Vec2 back;
    Vec2 hook;
};

constexpr BodyParts kCamperParts{{-6.98f, 0.29f}, {-7.41f, 3.97f}, {-15.87f, 8.2f}, {1.38f, -7.82f}, {5.71f, -3.99f}};
constexpr BodyParts kCaravanParts{{-4.42f, -0.3f}, {-6.58f, 3.13f}, {-12.36f, 6.03f}, {0.82f, -7.52f}, {6.32f, -4.6f}};

struct BodyPaint {
    Color top;
    Color right;
    Color left;
};

constexpr std::array<BodyPaint, 6> TRAILER_BORDER_COLOR{{
    {Color::Rgb(0xFFFBF0), Color::Rgb(0xCBC8C1), Color::Rgb(0xECE8DD)},
    {Color::Rgb(0x54C2AC), Color::Rgb(0x449C8D), Color::Rgb(0x4EB39F)},
    {Color::Rgb(0x40A5D7), Color::Rgb(0x3385AE), Color::Rgb(0x3B99C6)},
    {Color::Rgb(0xFF8889), Color::Rgb(0xCB6C6F), Color::Rgb(0xEC7E7F)},
    {Color::Rgb(0xFFC04D), Color::Rgb(0xCB993E), Color::Rgb(0xECB147)},
    {Color::Rgb(0x4E4D49), Color::Rgb(0x3E3D3B), Color::Rgb(0x484744)},
}};
