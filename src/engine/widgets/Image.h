// Shows a sprite in its node's rectangle, nine-sliced if the sprite has borders.
//
// Attributes: sprite ("sheet/path/name"), color, material, solid, type (simple, sliced, tiled), fill (horizontal,
// vertical, radial), fillAmount, fillReversed, keepAspect, nativeSize, flipX, flipY, borderScale, tileSize. A node
// that is given no size takes the sprite's. With a colour and no sprite attribute, it is a solid rectangle.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Graphic.h"

class Image : public Graphic {
public:
    enum class Type { Sliced, Simple, Tiled };
    enum class Fill { None, Horizontal, Vertical, Radial };

    Type type = Type::Sliced;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool fillReversed = false;  // normally it fills from the left, from the bottom, or clockwise from the top
    bool keepAspect = false;
    bool flipX = false;
    bool flipY = false;
    bool solid = false;  // without a sprite it fills its rectangle, instead of showing nothing
    float borderScale = 1;
    Vec2 tileSize{0};  // 0: the sprite's size

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite);
    void SetSprite(std::string_view path) { SetSprite(Sprite::Get(path)); }
    void SetNativeSize();
    void UseSpritePivot() { node->SetPivot(sprite.Pivot()); }

    void Paint(Painter& painter) override;
    float PreferredWidth() override { return sprite.Size().x; }
    float PreferredHeight(float /*width*/) override { return sprite.Size().y; }

protected:
    void Configure(Attributes& attributes) override;

private:
    Rect ShownRect() const;
    Rect ApplyLinearFill(Painter& painter, const Rect& rect) const;
    void PaintRadial(Painter& painter, const Rect& rect) const;

    Sprite sprite;
};

// Reads an attribute that names a built-in sprite; "" is no sprite, and a missing one fails the load.
bool ReadSprite(const Attributes& attributes, std::string_view name, Sprite& sprite);
