#include "engine/graphics/Texture.h"

#include <algorithm>

TexturePtr Texture::Create(Bitmap bitmap, Filter filter) {
    TexturePtr texture(new Texture);
    texture->filter = filter;
    texture->Replace(std::move(bitmap));
    return texture;
}

TexturePtr Texture::Deferred(Vec2i size, std::function<Bitmap()> fetch) {
    TexturePtr texture(new Texture);
    texture->size = size;
    texture->fetch = std::move(fetch);
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = Create(Bitmap(1, 1, Color32::From(Color::White())), Filter::Point);
    return white;
}

Rect Texture::UvOf(PixelRect area) const {
    return {Vec2(area.x, area.y) / Vec2(size), Vec2(area.x + area.width, area.y + area.height) / Vec2(size)};
}

const Bitmap& Texture::Pixels() {
    if (fetch && bitmap.Empty()) bitmap = fetch();
    return bitmap;
}

Bitmap Texture::Copy(PixelRect area) const {
    if (fetch && bitmap.Empty()) return fetch().Cropped(area);
    return bitmap.Cropped(area);
}

void Texture::Write(int x, int y, const Bitmap& block) {
    Pixels();
    bitmap.Paste(block, x, y);
    MarkChanged({x, y, block.Width(), block.Height()});
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (!Pixels().Contains(x, y)) return;
    bitmap.At(x, y) = color;
    MarkChanged({x, y, 1, 1});
}

void Texture::Replace(Bitmap newPixels) {
    bitmap = std::move(newPixels);
    size = bitmap.Size();
    MarkChanged(bitmap.Area());
}

void Texture::MarkChanged(PixelRect area) {
    const PixelRect before = changed.value_or(area);
    const Vec2i low = glm::clamp(glm::min(Vec2i(area.x, area.y), Vec2i(before.x, before.y)), Vec2i(0), size);
    const Vec2i high = glm::clamp(Vec2i(std::max(area.x + area.width, before.x + before.width),
                                        std::max(area.y + area.height, before.y + before.height)),
                                  low, size);
    changed = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
    fetch = nullptr;
    ++version;
}
