// Values over time, as templates write them: "0: 1, 0.2: 1.1 0.9 out, 0.5: 1". A key is a time, a value and, if wanted,
// the easing by which that value is reached. A value alone is a constant.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Easing.h"

class Keyframes {
public:
    using Value = glm::vec4;
    using ValueReader = std::function<std::optional<Value>(std::span<const std::string_view> words)>;

    // None when the text is malformed or its times go backwards.
    static std::optional<Keyframes> Parse(std::string_view text, Ease usualEase, const ValueReader& readValue);

    // Reads "x y", or one number for both.
    static std::optional<Value> ReadNumbers(std::span<const std::string_view> words);

    // The first and the last value hold before and after the keys.
    Value At(float time) const;
    float EndTime() const { return keys.back().time; }

private:
    struct Key {
        float time;
        Value value;
        Ease ease;
    };

    Keyframes() = default;

    std::vector<Key> keys;
};
