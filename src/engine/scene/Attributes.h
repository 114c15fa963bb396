// What a template element says, as its components read it in Configure. An attribute that none of them reads, and a
// value of the wrong form, fail the load with the file and line. So does any exception that leaves Configure.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Blueprint;

struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Attributes {
public:
    explicit Attributes(const Blueprint& blueprint) : blueprint(&blueprint) {}

    bool Has(std::string_view name) const;  // does not count as reading it
    std::optional<std::string_view> Text(std::string_view name) const;

    // Each leaves the value alone and returns false when the attribute is absent.
    bool Read(std::string_view name, std::string& value) const;
    bool Read(std::string_view name, bool& value) const;
    bool Read(std::string_view name, int& value) const;
    bool Read(std::string_view name, float& value) const;
    bool Read(std::string_view name, Vec2& value) const;   // "x y", or one number for both
    bool Read(std::string_view name, Color& value) const;  // "#rrggbb[aa]" or a palette name, with "@alpha" if wanted
    bool Read(std::string_view name, std::vector<float>& values) const;
    bool Read(std::string_view name, std::vector<Color>& values) const;
    bool Read(std::string_view name, std::vector<std::string>& words) const;

    template <class T>
    bool Read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto text = Text(name);
        if (!text) return false;
        for (const auto& [word, choice] : choices) {
            if (word != *text) continue;
            value = choice;
            return true;
        }
        Fail(name, "is not one of its choices");
    }

    // Elements whose names begin in lower case, such as <clip>, are data for the components and not nodes.
    std::vector<Attributes> Elements(std::string_view tag) const;
    std::vector<std::string_view> Names() const;

    // The same for all instances of one template element, and never reused: a key for sharing what was parsed from it.
    const void* Identity() const { return blueprint; }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    const Blueprint* blueprint;
};
