// The conversion of scores and times to whole numbers, defined for every float as a plain cast is not.
#pragma once

#include <climits>
#include <cmath>

// Toward zero. Not-a-number gives 0, and a value out of range the nearer end of the range.
inline int Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
