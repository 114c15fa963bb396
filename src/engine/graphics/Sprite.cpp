/*
 * Sprites share one immutable record, so a copy costs a shared pointer, and one without a record
 * reads its fields from kNone. Lookup by path splits off the sheet, which then finds the sprite by
 * name.
 */
#include "engine/graphics/Sprite.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/graphics/SpriteSheet.h"

const Sprite::Data Sprite::kNone;

Sprite::Sprite(const TexturePtr& texture, std::string name)
    : Sprite(texture, {0, 0, texture->Width(), texture->Height()}, std::move(name)) {}

Sprite::Sprite(TexturePtr texture, PixelRect area, std::string name, SpriteShape shape, SpriteOpacity opacity) {
    // Reckoned before the next line moves the texture away; the texture must not be null.
    const Rect uv = texture->UvOf(area);
    data = std::make_shared<const Data>(Data{std::move(name), std::move(texture), area, uv, shape, opacity});
}

Rect Sprite::OpaquePart() const {
    const auto& [opacity, part] = Fields().opacity;
    if (opacity == Opacity::Whole) return {Vec2(0), Vec2(1)};
    const Vec2 size(Area().width, Area().height);
    // Also keeps the division below from a zero size. In a sprite 8 wide, a part at 2 and 4 wide
    // spans 0.25 to 0.75.
    if (part.width <= 0 || part.height <= 0 || size.x <= 0 || size.y <= 0) return {};
    return {Vec2(part.x, part.y) / size, Vec2(part.x + part.width, part.y + part.height) / size};
}

Sprite Sprite::Find(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    const auto sheet = SpriteSheet::Find(path.substr(0, slash));
    return sheet ? sheet->Named(path.substr(slash + 1)) : Sprite();
}

Sprite Sprite::Get(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite) throw std::runtime_error(fmt::format("There is no sprite \"{}\"", path));
    return sprite;
}

Bitmap Sprite::Pixels() const {
    return data ? data->texture->Copy(data->area) : Bitmap();
}
