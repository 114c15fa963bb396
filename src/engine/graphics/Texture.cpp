#include "engine/graphics/Texture.h"

#include <algorithm>

TexturePtr Texture::Create(Bitmap bitmap, Filter filter) {
    TexturePtr texture(new Texture);
    texture->filter = filter;
    texture->Replace(std::move(bitmap));
    return texture;
}

TexturePtr Texture::Deferred(Vec2i size, std::function<Bitmap()> fetch) {
    return Deferred(size, [fetch = std::move(fetch)](const BandSink& sink) { sink(fetch()); });
}

TexturePtr Texture::Deferred(Vec2i size, Bands fetch) {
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
    if (fetch && bitmap.Empty()) bitmap = Fetched(fetch, size, 0, size.y);
    return bitmap;
}

Bitmap Texture::Copy(PixelRect area) const {
    if (fetch && bitmap.Empty()) {
        return Fetched(fetch, size, area.y, area.height).Cropped({area.x, 0, area.width, area.height});
    }
    return bitmap.Cropped(area);
}

// Only the rows asked for are kept of the bands.
Bitmap Texture::Fetched(const Bands& fetch, Vec2i size, int firstRow, int rows) {
    Bitmap picture(size.x, std::max(rows, 0));
    int bandRow = 0;
    fetch([&](const Bitmap& band) {
        picture.Paste(band, 0, bandRow - firstRow);
        bandRow += band.Height();
    });
    return picture;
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
