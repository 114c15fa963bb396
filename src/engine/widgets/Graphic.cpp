/*
 * Reads the attributes that graphics share and fits a shape into the node's rectangle.
 */
#include "engine/widgets/Graphic.h"

void Graphic::Configure(Attributes& attributes) {
    attributes.Read("color", color);
    attributes.Read("material", material,
                    {{"plain", Material::Plain()},
                     {"grey", Material::Grey()},
                     {"knit", Material::Knit()},
                     {"glow", Material::Glow()}});
}

Rect Graphic::FittedRect(Vec2 shape) const {
    const Rect rect = node->LocalRect();
    if (shape.x <= 0 || shape.y <= 0) return rect;
    // A square of 50 in 200 by 100 has room for 4 and 2 times its size; the smaller gives 100 by
    // 100.
    const Vec2 room = rect.Size() / shape;
    return Rect::Around(rect.Center(), shape * std::min(room.x, room.y));
}
