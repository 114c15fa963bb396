/*
 * Draws the chosen part of a texture, stretched over the node or fitted to it by the part's own
 * size.
 */
#include "engine/widgets/RawImage.h"

#include "engine/graphics/Painter.h"

REGISTER_COMPONENT(RawImage);

void RawImage::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("keepAspect", keepAspect);
}

Vec2 RawImage::NativeSize() const {
    // The abs keeps a mirrored uv from giving a negative size.
    return texture ? Vec2(texture->Size()) * glm::abs(uv.Size()) : Vec2(0);
}

void RawImage::Paint(Painter& painter) {
    painter.DrawTexture(texture, keepAspect ? FittedRect(NativeSize()) : node->LocalRect(), uv, color);
}
