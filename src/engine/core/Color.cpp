/*
 * Reads colours from hexadecimal text, and writes them back without their alpha.
 */
#include "engine/core/Color.h"

#include <charconv>

#include <fmt/format.h>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With nine characters the lowest byte is the alpha: "#ff000080" is red with an alpha of
    // 128/255.
    return text.size() == 7 ? Rgb(value) : Rgb(value >> 8).WithAlpha(Channel(value));
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}
