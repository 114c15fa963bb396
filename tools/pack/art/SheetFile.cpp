#include "tools/pack/art/SheetFile.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "engine/graphics/ShelfPacker.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/storage/Files.h"

namespace pack {
namespace {

// A sprite's edge is repeated around it, and its cell lies on a grid, so that no mipmap mixes two sprites.
constexpr int kMargin = 4;
constexpr int kGrid = 4;
constexpr int kNarrowestSheet = 128;
constexpr int kLargestSheet = 4096;

struct Arrangement {
    Vec2i size{0};
    std::vector<Vec2i> corners;
};

std::optional<Arrangement> Arrange(const std::vector<Picture>& pictures, int width) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return pictures[i].bitmap.Height(); });

    ShelfPacker packer({width, kLargestSheet});
    std::vector<Vec2i> corners(pictures.size());
    for (const size_t i : order) {
        const auto corner = packer.Place((pictures[i].bitmap.Size() + 2 * kMargin + kGrid - 1) / kGrid * kGrid);
        if (!corner) return std::nullopt;
        corners[i] = *corner;
    }
    return Arrangement{glm::max(packer.UsedSize(), kGrid), corners};
}

Arrangement TightestArrangement(const std::vector<Picture>& pictures) {
    std::optional<Arrangement> best;
    for (int width = kNarrowestSheet; width <= kLargestSheet; width += kNarrowestSheet) {
        const auto tried = Arrange(pictures, width);
        if (tried && (!best || tried->size.x * tried->size.y < best->size.x * best->size.y)) best = tried;
    }
    if (!best) throw std::runtime_error("the sprites don't fit on one sheet");
    return *best;
}

}  // namespace

Bytes MakeSheet(const std::vector<Picture>& pictures) {
    const auto [size, corners] = TightestArrangement(pictures);
    Bitmap sheet(size.x, size.y);
    const TexturePtr texture = Texture::Deferred(size, nullptr);
    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, bitmap, shape] = pictures[i];
        if (name.empty() || name.find(' ') != std::string::npos || bitmap.Empty() || !names.insert(name).second) {
            throw std::runtime_error("the sprite \"" + name + "\" is empty, badly named or there twice");
        }
        sheet.Paste(bitmap.Padded(kMargin), corners[i].x, corners[i].y);
        const PixelRect area{corners[i].x + kMargin, corners[i].y + kMargin, bitmap.Width(), bitmap.Height()};
        sprites.emplace_back(texture, area, name, shape);
    }
    return SpriteSheet::Serialize(sheet, sprites);
}

std::filesystem::path SheetFile(const std::filesystem::path& resources, const std::string& sheet) {
    return resources / (sheet + std::string(SpriteSheet::kExtension));
}

void WriteSheet(const std::filesystem::path& resources, const std::string& sheet,
                const std::vector<Picture>& pictures) {
    if (!Files::Write(SheetFile(resources, sheet), MakeSheet(pictures))) throw std::runtime_error("cannot be written");
}

}  // namespace pack
