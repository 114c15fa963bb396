#pragma once

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"

// How much of the screen a soft keyboard covers. A desktop has none.
class MobileUtilities {
public:
    // In pixels.
    static int GetKeyboardHeight(bool /*includeInput*/) { return 0; }

    // In the units of a node that is as tall as the screen.
    static int GetRelativeKeyboardHeight(const Node& node, bool includeInput) {
        const float pixelsPerUnit = static_cast<float>(Screen::resolution.y) / node.Size().y;
        return static_cast<int>(static_cast<float>(GetKeyboardHeight(includeInput)) / pixelsPerUnit);
    }
};
