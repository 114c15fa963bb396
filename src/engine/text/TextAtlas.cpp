#include "engine/text/TextAtlas.h"

#include <unordered_map>
#include <vector>

#include "engine/graphics/ShelfPacker.h"

namespace {

constexpr Vec2i kPageSize{1024, 512};

struct Page {
    TexturePtr texture;
    ShelfPacker packer;
};

std::vector<Page> pages;
std::unordered_multimap<const TextLayout*, std::shared_ptr<const TextPicture>> pictures;

// A draw list holds the textures that it shows, so a page that only this file holds is not on screen.
void DropUnseenPages() {
    std::erase_if(pages, [](const Page& page) { return page.texture.use_count() == 1; });
    std::erase_if(pictures, [](const auto& entry) { return entry.second->page.expired(); });
}

void Store(const Bitmap& bitmap, TextPicture& picture) {
    std::optional<Vec2i> corner = pages.empty() ? std::nullopt : pages.back().packer.Place(bitmap.Size());
    if (!corner) {
        DropUnseenPages();
        const Vec2i size = glm::max(kPageSize, bitmap.Size());
        pages.push_back({Texture::Create(Bitmap(size.x, size.y)), ShelfPacker(size)});
        corner = pages.back().packer.Place(bitmap.Size());
    }
    const TexturePtr& texture = pages.back().texture;
    texture->Write(corner->x, corner->y, bitmap);
    picture.page = texture;
    picture.uv = texture->UvOf({corner->x, corner->y, bitmap.Width(), bitmap.Height()});
}

}  // namespace

std::shared_ptr<const TextPicture> TextAtlas::Get(const std::shared_ptr<const TextLayout>& layout, float pixelsPerUnit,
                                                  const TextInk& ink) {
    for (auto [entry, end] = pictures.equal_range(layout.get()); entry != end; ++entry) {
        const TextPicture& known = *entry->second;
        if (known.pixelsPerUnit == pixelsPerUnit && known.ink == ink && !known.IsLost()) return entry->second;
    }
    auto picture = std::make_shared<TextPicture>(TextPicture{layout, pixelsPerUnit, ink});
    const auto [bitmap, corner] = layout->Rasterize(pixelsPerUnit, ink);
    if (!bitmap.Empty()) {
        picture->pixels = {corner, corner + bitmap.Size()};
        Store(bitmap, *picture);
    }
    pictures.emplace(layout.get(), picture);
    return picture;
}
