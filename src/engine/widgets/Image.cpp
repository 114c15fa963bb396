/*
 * Reads an image's attributes and paints its sprite or a plain rectangle. Paint works in a fixed
 * order: it finds the rectangle, mirrors the painter's transform, applies the fill, and then draws
 * by type. A linear fill hands a changed rectangle on to the usual drawing, while a partial radial
 * fill draws its own triangles and ends there.
 */
#include "engine/widgets/Image.h"

#include <vector>

#include "engine/graphics/Painter.h"

REGISTER_COMPONENT(Image);

// Returns whether the attribute is there, not whether a sprite was found: an empty path gives true
// and an empty sprite, and so keeps a coloured image from becoming solid.
bool ReadSprite(const Attributes& attributes, std::string_view name, Sprite& sprite) {
    const auto path = attributes.Text(name);
    if (!path) return false;
    sprite = Sprite::Find(*path);
    if (!sprite && !path->empty()) attributes.Fail(name, "names no sprite");
    return true;
}

void Image::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    solid = !ReadSprite(attributes, "sprite", sprite) && attributes.Has("color");
    // Read after the default is worked out, so that the attribute has the last word.
    attributes.Read("solid", solid);
    attributes.Read("type", type, {{"sliced", Type::Sliced}, {"simple", Type::Simple}, {"tiled", Type::Tiled}});
    attributes.Read("fill", fill,
                    {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
    attributes.Read("fillAmount", fillAmount);
    attributes.Read("fillReversed", fillReversed);
    attributes.Read("keepAspect", keepAspect);
    attributes.Read("flipX", flipX);
    attributes.Read("flipY", flipY);
    attributes.Read("borderScale", borderScale);
    attributes.Read("tileSize", tileSize);

    // A node whose anchors differ gets its size from its parent, so only one with joined anchors
    // and no size of its own takes the sprite's.
    bool nativeSize = node->SizeDelta() == Vec2(0) && node->AnchorMin() == node->AnchorMax();
    attributes.Read("nativeSize", nativeSize);
    if (nativeSize) SetNativeSize();
}

void Image::SetSprite(Sprite newSprite) {
    // Compared before the move replaces the old sprite. A sprite of the same size needs no new
    // layout.
    const bool resized = newSprite.Size() != sprite.Size();
    sprite = std::move(newSprite);
    if (resized) node->NotifyContentChanged();
}

void Image::SetNativeSize() {
    if (sprite) node->SetSize(sprite.Size());
}

void Image::Paint(Painter& painter) {
    if ((!sprite && !solid) || (fill != Fill::None && fillAmount <= 0)) return;
    Rect rect = ShownRect();
    if (flipX || flipY) {
        const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
        // The offset keeps the centre in place: mirrored about a centre at x = 30, a point at 10
        // lands at 60 - 10 = 50.
        painter.state.transform = painter.state.transform * Affine::From(rect.Center() * (1.f - mirror), 0, mirror);
    }
    if (fill != Fill::None && fillAmount < 1) {
        if (fill == Fill::Radial) return PaintRadial(painter, rect);
        rect = ApplyLinearFill(painter, rect);
    }
    if (!sprite) return painter.FillRect(rect, color);
    switch (type) {
        case Type::Sliced: return painter.DrawSliced(sprite, rect, color, borderScale);
        case Type::Simple: return painter.DrawSprite(sprite, rect, color);
        case Type::Tiled: return painter.DrawTiled(sprite, rect, color, tileSize == Vec2(0) ? sprite.Size() : tileSize);
    }
}

Rect Image::ShownRect() const {
    return keepAspect ? FittedRect(sprite.Size()) : node->LocalRect();
}

// A sliced sprite is drawn shorter, so that a gauge keeps its round end; any other is cut off.
Rect Image::ApplyLinearFill(Painter& painter, const Rect& rect) const {
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    const auto part = [&](float length) {
        Rect result = rect;
        if (fillReversed) {
            result.min[axis] = rect.max[axis] - length;
        } else {
            result.max[axis] = rect.min[axis] + length;
        }
        return result;
    };
    const float length = rect.Size()[axis] * fillAmount;
    const bool sliced = type == Type::Sliced && sprite.IsSliced();
    const float shortest = sliced ? std::min(rect.Width(), rect.Height()) : rect.Size()[axis];
    if (length < shortest) painter.ClipTo(part(length));
    return part(std::max(length, shortest));
}

void Image::PaintRadial(Painter& painter, const Rect& rect) const {
    constexpr float kEighth = 0.125f;  // from the middle of a side to a corner
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    const auto add = [&](Vec2 fraction) { vertices.push_back({rect.At(fraction), sprite.Uv().At(fraction), color}); };
    add(Vec2(0.5f));
    // An amount of 0.3 puts rim points at 0, 0.125, 0.25 and 0.3 of the turn, which makes three
    // triangles around the middle, vertex 0.
    for (int i = 0; (i - 1) * kEighth < fillAmount; ++i) {
        const float angle = std::min(i * kEighth, fillAmount) * 2 * kPi * (fillReversed ? -1 : 1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component moves the point from a circle out to the rectangle's
        // edge: at an eighth of a turn both are about 0.71, which gives the corner (1, 1).
        add(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    painter.DrawTriangles(sprite.GetTexture(), vertices, indices);
}
