// The name=value words that go with a drawing: its size and shape, and the values of an SVG's $parameters.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Strings.h"

namespace pack {

struct Options : std::map<std::string, std::string> {
    using map::map;

    std::vector<float> Numbers(const std::string& name) const {
        std::vector<float> numbers;
        if (!contains(name)) return numbers;
        for (const std::string_view word : Words(at(name))) {
            const auto number = ParseNumber<float>(word);
            if (!number) throw std::runtime_error(name + "=\"" + at(name) + "\" is not a number");
            numbers.push_back(*number);
        }
        return numbers;
    }

    float Number(const std::string& name, float otherwise) const {
        const std::vector<float> numbers = Numbers(name);
        return numbers.empty() ? otherwise : numbers[0];
    }
};

}  // namespace pack
