// Tells the group around a node, and a fitter on it, how to treat the node. A negative size says nothing.
#pragma once

#include "engine/scene/Component.h"

class LayoutElement : public Component {
public:
    Vec2 Min() const { return min; }
    Vec2 Preferred() const { return preferred; }
    void SetPreferred(Vec2 size);

    // The node's share of the room that is left over along a row or column.
    float Flex() const { return flex; }
    bool IgnoresLayout() const { return ignoreLayout; }

protected:
    void Configure(Attributes& attributes) override;

private:
    Vec2 min{-1};
    Vec2 preferred{-1};
    float flex = 0;
    bool ignoreLayout = false;
};
