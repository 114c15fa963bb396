// Colours with straight alpha: as floats, which may leave 0..1 until they are drawn, and as bytes.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Arithmetic works on each channel by itself, alpha included, and clamps nothing: a difference may
// be negative until Color32::From bounds it.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Takes 0xrrggbb and leaves alpha at 1. Bits above the lowest 24 are ignored.
    static constexpr Color Rgb(uint32_t hex) { return {Channel(hex >> 16), Channel(hex >> 8), Channel(hex)}; }
    // The share of 255 in the lowest byte of `bits`.
    static constexpr float Channel(uint32_t bits) { return static_cast<float>(bits & 255) / 255; }

    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    std::string ToHex() const;  // "#rrggbb"

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Alpha is multiplied too: 0.5 by 0.5 gives 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr Color ToColor() const {
        return {Color::Channel(r), Color::Channel(g), Color::Channel(b), Color::Channel(a)};
    }
    // Compares red first, then green, blue and alpha.
    auto operator<=>(const Color32&) const = default;

private:
    // The bounds are tested before rounding, so 1.2 gives 255 instead of wrapping round, and a NaN
    // fails both tests and gives 0. Between them it rounds to the nearest: 0.5 is 127.5, which
    // becomes 128.
    static uint8_t ToByte(float v) { return v >= 1 ? 255 : v > 0 ? static_cast<uint8_t>(std::lround(v * 255)) : 0; }
};
