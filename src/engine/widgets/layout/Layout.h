// The layout pass. Controllers (groups and fitters) queue themselves when something that they depend on changes, so a
// frame in which nothing changed does no layout. An axis is 0 for x and 1 for y.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

// A component that sets the size of its node, or the places of its children.
class LayoutController : public Component {
public:
    void MarkDirty();

protected:
    // Called for the horizontal axis, then for the vertical one.
    virtual void Arrange(int axis) = 0;

    void OnEnable() override { MarkDirty(); }
    void OnSizeChanged() override { MarkDirty(); }
    void OnContentChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

private:
    friend class Layout;
    bool queued = false;
};

class Layout {
public:
    // What the node's LayoutElement says, or else its group, or else its graphic.
    static float MinSize(const Node& node, int axis);
    static float PreferredSize(const Node& node, int axis);

    static void SetSize(Node& node, int axis, float length);

    // Arranges what is queued, innermost first, until everything has settled. The engine does this once a frame.
    static void Run();

    // Lays the subtree out at once, active or not, for code that needs the sizes in this frame.
    static void RebuildNow(Node* root);

    static uint64_t ArrangeCount();  // since the start, for statistics

private:
    static void Settle(const Node* forcedRoot);
};
