// Follows one finger at a time, from its press to its release, and reports each frame in which it did something.
#pragma once

#include <optional>

#include "engine/core/Math.h"

struct PointerInput {
    static constexpr int kMouseId = -1;

    bool Contact = false;
    int InputId = 0;
    Vec2 Position{0};  // on the canvas
};

class PointerTracker {
public:
    bool useMouse = true;
    bool useTouch = true;

    // To be called once a frame.
    std::optional<PointerInput> Poll();

private:
    std::optional<int> finger;
    Vec2 position{0};
};
