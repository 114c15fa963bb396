// Follows one drag through the cells of an invisible 3 x 3 grid over the screen: 0 is bottom left, 8 top right.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

class UnlockPattern {
public:
    // Takes a point of the canvas. True when the first nine cells of the drag are those of the secret.
    bool TouchMove(Vec2 touchPos, const std::array<int, 9>& secret);
    void EndDrag() { pattern.clear(); }

private:
    std::vector<int> pattern;
};
