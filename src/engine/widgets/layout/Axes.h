#pragma once

#include <string_view>

class Attributes;

// A choice among the two axes.
struct Axes {
    bool x = false;
    bool y = false;

    bool operator[](int axis) const { return axis == 0 ? x : y; }

    // From "width", "height", "both" or "none".
    void ReadSizes(const Attributes& attributes, std::string_view name);
    // From "horizontal", "vertical", "both" or "none".
    void ReadDirections(const Attributes& attributes, std::string_view name);
};
