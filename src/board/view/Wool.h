// The colour in which a yarn is knitted. Stitches get their relief by darkening, so none may be quite black.
#pragma once

#include <algorithm>

#include "engine/core/Color.h"

inline Color Wool(Color yarn) {
    constexpr float kDarkest = 0.2f;
    const float lift = std::max(kDarkest - std::max({yarn.r, yarn.g, yarn.b}), 0.f);
    return yarn + Color{lift, lift, lift, 0};
}
