/*
 * Finds or makes the picture of a laid-out text. Get reserves its place on a page at once, so its
 * coordinates are known while a worker still draws the pixels; a sketch that cannot be drawn
 * elsewhere is drawn and written immediately. Finish waits for the workers and writes their
 * bitmaps to the reserved places.
 */
#include "engine/text/TextAtlas.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/graphics/ShelfPacker.h"
#include "engine/time/Workers.h"

namespace {

constexpr Vec2i kPageSize{1024, 512};
constexpr int kMostWorkers = 4;

struct Page {
    TexturePtr texture;
    ShelfPacker packer;
};

// A text being drawn on a worker, and where it goes once drawn. It holds the layout that its sketch points into.
struct Drawing {
    std::shared_ptr<const TextLayout> layout;
    // Counts as another holder, so DropUnseenPages spares the page until the bitmap is written.
    TexturePtr page;
    Vec2i corner;
    std::future<Bitmap> bitmap;
};

std::vector<Page> pages;
// One layout may have several entries, for different scales and inks. The picture holds its
// layout, so the address used as key is not reused while the entry stands.
std::unordered_multimap<const TextLayout*, std::shared_ptr<const TextPicture>> pictures;
std::vector<Drawing> drawings;

Workers& Painters() {
    // The thread count may be reported as 0, which the clamp turns into 1 worker; 8 threads give
    // 7, cut to 4.
    static Workers workers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostWorkers));
    return workers;
}

// A draw list holds the textures that it shows, so a page that only this file holds is not on screen.
void DropUnseenPages() {
    std::erase_if(pages, [](const Page& page) { return page.texture.use_count() == 1; });
    // Must follow the pages' removal, which is what makes pictures expire. A picture without marks
    // has no page and goes too.
    std::erase_if(pictures, [](const auto& entry) { return entry.second->page.expired(); });
}

std::pair<TexturePtr, Vec2i> Place(Vec2i size) {
    std::optional<Vec2i> corner = pages.empty() ? std::nullopt : pages.back().packer.Place(size);
    if (!corner) {
        DropUnseenPages();
        // A text of 1500 by 100 gets a page of 1500 by 512.
        const Vec2i pageSize = glm::max(kPageSize, size);
        pages.push_back({Texture::Blank(pageSize), ShelfPacker(pageSize)});
        corner = pages.back().packer.Place(size);
    }
    return {pages.back().texture, *corner};
}

}  // namespace

std::shared_ptr<const TextPicture> TextAtlas::Get(const std::shared_ptr<const TextLayout>& layout, float pixelsPerUnit,
                                                  const TextInk& ink) {
    for (auto [entry, end] = pictures.equal_range(layout.get()); entry != end; ++entry) {
        const TextPicture& known = *entry->second;
        if (known.pixelsPerUnit == pixelsPerUnit && known.ink == ink && !known.IsLost()) return entry->second;
    }
    auto picture = std::make_shared<TextPicture>(TextPicture{layout, pixelsPerUnit, ink});
    TextLayout::Sketch sketch = layout->Sketched(pixelsPerUnit, ink);
    if (!sketch.Empty()) {
        const auto [page, corner] = Place(sketch.Size());
        picture->page = page;
        picture->uv = page->UvOf({corner.x, corner.y, sketch.Size().x, sketch.Size().y});
        picture->pixels = {sketch.Corner(), sketch.Corner() + sketch.Size()};
        if (sketch.DrawsAnywhere()) {
            drawings.push_back(
                {layout, page, corner, Painters().Run([sketch = std::move(sketch)] { return sketch.Draw(); })});
        } else {
            page->Write(corner.x, corner.y, sketch.Draw());
        }
    }
    pictures.emplace(layout.get(), picture);
    return picture;
}

void TextAtlas::Finish() {
    for (Drawing& drawing : drawings) drawing.page->Write(drawing.corner.x, drawing.corner.y, drawing.bitmap.get());
    drawings.clear();
}

void TextAtlas::Clear() {
    // A draw list may keep a page alive beyond this, so pending bitmaps are written first.
    Finish();
    pictures.clear();
    pages.clear();
}
