#pragma once
// How the player zooms or pans a picture in this frame. Two fingers do one or the other; a mouse has its wheel and its
// right button.

#include <optional>

#include "engine/core/Math.h"

class Node;

struct ZoomGesture {
    // None unless it happens over that node, with nothing in between.
    static std::optional<ZoomGesture> Over(const Node* area);

    bool isPinch = false;
    float spread = 0;  // how much further apart the fingers are
    float wheelZoom = 1;
    Vec2 pan{0};
    Vec2 center{0};
};
