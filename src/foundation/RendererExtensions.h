#pragma once

class Node;

// How much of a node's rectangle lies on the screen, judged by its corners. The screen's left and bottom edges count
// as inside, its right and top edges as outside.
class RendererExtensions {
public:
    static int CountCornersVisibleFrom(const Node& node);
    static bool IsFullyVisibleFrom(const Node& node) { return CountCornersVisibleFrom(node) == 4; }
    static bool IsVisibleFrom(const Node& node) { return CountCornersVisibleFrom(node) > 0; }
};
