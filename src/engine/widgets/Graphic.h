// A component that draws in its node's local space. Graphics never take the pointer; see Node::blocks.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Component.h"

class Painter;

class Graphic : public Component {
public:
    Color color = Color::White();

    virtual void Paint(Painter& painter) = 0;

    // The size that the content would like, for layout.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

    Graphic* AsGraphic() final { return this; }

protected:
    void Configure(Attributes& attributes) override { attributes.Read("color", color); }
};
