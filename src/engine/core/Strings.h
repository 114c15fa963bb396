// Splitting and strict number and time parsing, for the many packed texts and the tools' options.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Keeps empty parts: "a,,b" has three, "" has one. The parts view the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);

std::string_view Trim(std::string_view text);

// The number that the whole text spells, white space around it aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Milliseconds since the epoch of a whole text such as 2026-03-14T12:00:00Z, a time of day in UTC.
std::optional<int64_t> ParseUtcTime(std::string_view text);
