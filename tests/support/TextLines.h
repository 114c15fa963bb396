// What a laid out text shows on each of its lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/text/Unicode.h"

// The text of each line of a TextLayout or a Label, told apart by the height of the caret before each letter.
template <class Laid>
std::vector<std::string> LinesOf(Laid& laid, const std::string& text) {
    std::vector<std::string> lines;
    float top = 1;
    size_t byte = 0;
    for (const char32_t letter : Unicode::Decode(text)) {
        if (const float caret = laid.CaretAt(static_cast<int>(byte)).max.y; std::exchange(top, caret) != caret) {
            lines.emplace_back();
        }
        lines.back() += Unicode::Encode(letter);
        byte += Unicode::Encode(letter).size();
    }
    return lines;
}
