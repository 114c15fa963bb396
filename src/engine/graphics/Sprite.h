// A named part of a texture. It is cheap to copy, and a default one is "no sprite" and tests false.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

// The margins of a nine-sliced sprite, which keep their size when it is stretched.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    bool operator==(const Border&) const = default;
};

struct SpriteShape {
    float pixelsPerUnit = 1;
    Vec2 pivot{0.5f};
    Border border;              // in units
    bool repeatsEdges = false;  // the sides between the corners repeat instead of stretching, as a seam must
};

// How much of a sprite hides what lies behind it, reckoned with whatever smooth sampling and the smaller levels read
// around each pixel. The middle is the stretched part of a nine-sliced sprite.
enum class Opacity { None, Middle, Whole };

// What a sheet knows of a sprite's opacity: the part that hides what lies behind it, and of one that is neither opaque
// whole nor nine-sliced, such as a disc, the largest rectangle of its pixels that does, reckoned as Opacity is.
struct SpriteOpacity {
    Opacity opacity = Opacity::None;
    PixelRect opaquePart;  // of the sprite's own pixels, from its first row

    bool operator==(const SpriteOpacity&) const = default;
};

class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(const TexturePtr& texture, std::string name = {});
    Sprite(TexturePtr texture, PixelRect area, std::string name = {}, SpriteShape shape = {},
           SpriteOpacity opacity = {});

    // A built-in sprite, as "sheet/path/name". Find gives no sprite when it is missing; Get throws.
    static Sprite Find(std::string_view path);
    static Sprite Get(std::string_view path);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // "No sprite" has no name, no size and no texture.
    const std::string& Name() const { return Fields().name; }
    const TexturePtr& GetTexture() const { return Fields().texture; }
    const PixelRect& Area() const { return Fields().area; }
    const Rect& Uv() const { return Fields().uv; }
    const SpriteShape& Shape() const { return Fields().shape; }
    Opacity GetOpacity() const { return Fields().opacity.opacity; }
    // The part that hides what lies behind it wherever it is drawn unsliced, in fractions of the rectangle that it is
    // drawn over, as Uv() maps them; empty where none is known to.
    Rect OpaquePart() const;
    const PixelRect& OpaquePixels() const { return Fields().opacity.opaquePart; }            // as the sheet gave them
    Vec2 Size() const { return Vec2(Area().width, Area().height) / Shape().pixelsPerUnit; }  // in canvas units
    Vec2 Pivot() const { return Shape().pivot; }
    bool IsSliced() const { return Shape().border != Border(); }

    Bitmap Pixels() const;

private:
    struct Data {
        std::string name;
        TexturePtr texture;
        PixelRect area;
        Rect uv;
        SpriteShape shape;
        SpriteOpacity opacity;
    };

    const Data& Fields() const { return data ? *data : kNone; }

    static const Data kNone;
    std::shared_ptr<const Data> data;
};
