/*
 * Keeps a picture's pixels in one of three ways: held in a bitmap, fetched on demand, or, when
 * blank, as a list of blocks. Reads and writes first tell which way applies. Every change ends in
 * MarkChanged, which widens the changed rectangle, drops the fetch and raises the version.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"

TexturePtr Texture::Create(Bitmap bitmap, Filter filter) {
    TexturePtr texture(new Texture);
    texture->filter = filter;
    texture->Replace(std::move(bitmap));
    return texture;
}

TexturePtr Texture::Deferred(Vec2i size, std::function<Bitmap()> fetch) {
    // A whole picture goes to the sink as a single band.
    return Deferred(size, [fetch = std::move(fetch)](const BandSink& sink) { sink(fetch()); });
}

TexturePtr Texture::Deferred(Vec2i size, Bands fetch) {
    TexturePtr texture(new Texture);
    texture->size = size;
    texture->fetch = std::move(fetch);
    return texture;
}

TexturePtr Texture::Blank(Vec2i size, Filter filter) {
    TexturePtr texture(new Texture);
    texture->size = size;
    texture->filter = filter;
    texture->blank = true;
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = Create(Bitmap(1, 1, Color32::From(Color::White())), Filter::Point);
    return white;
}

Rect Texture::UvOf(PixelRect area) const {
    return {Vec2(area.x, area.y) / Vec2(size), Vec2(area.x + area.width, area.y + area.height) / Vec2(size)};
}

// A blank texture read becomes one that keeps its pixels.
const Bitmap& Texture::Pixels() {
    if (blank) {
        // Copy must come before the flag is cleared, since it pastes the blocks together only
        // while the texture is blank.
        bitmap = Copy({0, 0, size.x, size.y});
        blank = false;
        blocks.clear();
    }
    if (fetch && bitmap.Empty()) bitmap = Fetched(fetch, size, 0, size.y);
    return bitmap;
}

Bitmap Texture::Copy(PixelRect area) const {
    if (blank) {
        // Nothing here reads an atlas's pixels back: it would get those written since the last draw alone.
        if (handedOver) Log::Error("A picture's pixels were read after they were handed to the renderer");
        Bitmap picture(area.width, area.height);
        for (const auto& [corner, pixels] : blocks) picture.Paste(pixels, corner.x - area.x, corner.y - area.y);
        return picture;
    }
    if (fetch && bitmap.Empty()) {
        // The fetched picture already starts at row area.y, so the crop starts at row 0.
        return Fetched(fetch, size, area.y, area.height).Cropped({area.x, 0, area.width, area.height});
    }
    return bitmap.Cropped(area);
}

// Only the rows asked for are kept of the bands.
Bitmap Texture::Fetched(const Bands& fetch, Vec2i size, int firstRow, int rows) {
    Bitmap picture(size.x, std::max(rows, 0));
    int bandRow = 0;
    fetch([&](const Bitmap& band) {
        // With firstRow 100, the band from row 64 is pasted at -36, so its row 36 becomes the
        // first row kept.
        picture.Paste(band, 0, bandRow - firstRow);
        bandRow += band.Height();
    });
    return picture;
}

void Texture::Write(int x, int y, const Bitmap& block) {
    if (blank) return WriteBlock(x, y, block);
    // A deferred picture must be fetched whole before the write, since MarkChanged drops its
    // fetch.
    Pixels();
    bitmap.Paste(block, x, y);
    MarkChanged({x, y, block.Width(), block.Height()});
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (blank) return WriteBlock(x, y, Bitmap(1, 1, color));
    if (!Pixels().Contains(x, y)) return;
    bitmap.At(x, y) = color;
    MarkChanged({x, y, 1, 1});
}

void Texture::Replace(Bitmap newPixels) {
    blank = handedOver = false;
    blocks.clear();
    bitmap = std::move(newPixels);
    // Set before MarkChanged, which clamps to the size.
    size = bitmap.Size();
    MarkChanged(bitmap.Area());
}

// What lies outside the texture is left out, and a block that a later one covers goes: a slot of an atlas written
// again and again, before a draw hands its blocks over, holds the last alone.
void Texture::WriteBlock(int x, int y, const Bitmap& block) {
    const Vec2i low = glm::max(Vec2i(x, y), Vec2i(0));
    const Vec2i high = glm::min(Vec2i(x, y) + block.Size(), size);
    if (glm::any(glm::lessThanEqual(high, low))) return;
    const PixelRect area{low.x, low.y, high.x - low.x, high.y - low.y};
    std::erase_if(blocks, [&](const Block& old) {
        return glm::all(glm::greaterThanEqual(old.corner, low)) &&
               glm::all(glm::lessThanEqual(old.corner + old.pixels.Size(), high));
    });
    // A block 4 by 4 written at (-1, 0) keeps its columns 1 to 3 and lands at (0, 0).
    const bool whole = low == Vec2i(x, y) && high - low == block.Size();
    blocks.push_back({low, whole ? block : block.Cropped({low.x - x, low.y - y, area.width, area.height})});
    MarkChanged(area);
}

void Texture::MarkChanged(PixelRect area) {
    // One rectangle spans all changes: 2 by 2 at (0, 0) and a pixel at (5, 5) give 6 by 6,
    // untouched pixels included.
    const PixelRect before = changed.value_or(area);
    const Vec2i low = glm::clamp(glm::min(Vec2i(area.x, area.y), Vec2i(before.x, before.y)), Vec2i(0), size);
    const Vec2i high = glm::clamp(Vec2i(std::max(area.x + area.width, before.x + before.width),
                                        std::max(area.y + area.height, before.y + before.height)),
                                  low, size);
    changed = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
    // The bitmap now differs from what a fetch would bring, so fetching again would lose the
    // change.
    fetch = nullptr;
    ++version;
}
