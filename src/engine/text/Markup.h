// Takes the <color=...> and <size=...> tags out of a text. Anything else in angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

struct Markup {
    // Bytes of the plain text. A span comes after those that enclose it.
    struct Span {
        size_t begin = 0;
        size_t end = std::string::npos;
        std::optional<Color> color;
        std::optional<float> size;
    };

    static Markup Parse(std::string_view text);

    std::string plain;
    std::vector<Span> spans;
};
