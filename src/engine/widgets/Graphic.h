// A component that draws in its node's local space. Graphics never take the pointer; see Node::blocks.
#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Component.h"

class Painter;

class Graphic : public Component {
public:
    Color color = Color::White();
    Material material;  // as an attribute: plain, grey, knit or glow

    virtual void Paint(Painter& painter) = 0;

    // The size that the content would like, for layout.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

    Graphic* AsGraphic() final { return this; }

protected:
    void Configure(Attributes& attributes) override;

    // The largest rectangle of that shape in the middle of the node's.
    Rect FittedRect(Vec2 shape) const;
};
