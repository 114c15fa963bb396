// Shows a texture, or the part of it that `uv` names, in its node's rectangle. Without one it shows nothing.
//
// Attributes: color, material, keepAspect.
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/widgets/Graphic.h"

class RawImage : public Graphic {
public:
    TexturePtr texture;
    Rect uv{Vec2(0), Vec2(1)};
    bool keepAspect = false;

    Vec2 NativeSize() const;
    void SetNativeSize() { node->SetSize(NativeSize()); }

    void Paint(Painter& painter) override;

protected:
    void Configure(Attributes& attributes) override;
};
