#include "tools/pack/art/SheetFile.h"

#include <algorithm>
#include <limits>
#include <map>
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
// At a page's least size, a sprite drawn from another page than the one before it breaks a batch seldom enough.
constexpr int kPageTexels = 1 << 16;
// How far around a pixel smooth sampling of the smallest level reaches: two of its texels, each kGrid wide.
constexpr int kSampledReach = 2 * kGrid;
constexpr int kNarrowestSheet = 128;
constexpr int kLargestSheet = 4096;

struct Arrangement {
    Vec2i size{0};
    std::vector<Vec2i> corners;
};

std::optional<Arrangement> Arrange(const std::vector<Picture>& pictures, int width) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    const auto laid = [&](size_t i) {
        const int group = pictures[i].group;
        return std::pair(group == 0 ? std::numeric_limits<int>::max() : group, -pictures[i].bitmap.Height());
    };
    std::ranges::stable_sort(order, std::less(), laid);

    ShelfPacker packer({width, kLargestSheet});
    std::vector<Vec2i> corners(pictures.size());
    for (const size_t i : order) {
        const auto corner = packer.Place((pictures[i].bitmap.Size() + 2 * kMargin + kGrid - 1) / kGrid * kGrid);
        if (!corner) return std::nullopt;
        corners[i] = *corner;
    }
    return Arrangement{glm::max(packer.UsedSize(), kGrid), corners};
}

bool IsOpaque(const Bitmap& bitmap, PixelRect area) {
    const Vec2i low = glm::max(Vec2i(area.x, area.y), 0);
    const Vec2i high = glm::min(Vec2i(area.x + area.width, area.y + area.height), bitmap.Size());
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            if (bitmap.At(x, y).a < 255) return false;
        }
    }
    return true;
}

// Where a pixel and every pixel that sampling may read with it are opaque, clamped to the sprite as the margin is.
std::vector<bool> OpaqueAround(const Bitmap& bitmap) {
    const Vec2i size = bitmap.Size();
    // Translucent pixels above and to the left of each, inclusive.
    std::vector<int> translucent(static_cast<size_t>((size.x + 1) * (size.y + 1)), 0);
    const auto at = [&](int x, int y) -> int& { return translucent[static_cast<size_t>(y * (size.x + 1) + x)]; };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            at(x + 1, y + 1) = (bitmap.At(x, y).a < 255 ? 1 : 0) + at(x, y + 1) + at(x + 1, y) - at(x, y);
        }
    }
    std::vector<bool> opaque(static_cast<size_t>(size.x * size.y), false);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2i low = glm::max(Vec2i(x, y) - kSampledReach, 0);
            const Vec2i high = glm::min(Vec2i(x, y) + kSampledReach + 1, size);
            opaque[static_cast<size_t>(y * size.x + x)] =
                at(high.x, high.y) - at(low.x, high.y) - at(high.x, low.y) + at(low.x, low.y) == 0;
        }
    }
    return opaque;
}

// The largest rectangle of pixels that hide what lies behind them wherever the sprite is drawn: for each row, how far
// opaque pixels reach up from it in each column, and the widest rectangle under those columns.
PixelRect LargestOpaquePart(const Bitmap& bitmap) {
    const auto width = static_cast<size_t>(bitmap.Width());
    const std::vector<bool> opaque = OpaqueAround(bitmap);
    std::vector<int> heights(width + 1, 0);  // with a last of 0, which ends every rectangle
    std::vector<size_t> rising;              // columns whose heights rise, left to right
    PixelRect best;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (size_t x = 0; x < width; ++x) heights[x] = opaque[static_cast<size_t>(y) * width + x] ? heights[x] + 1 : 0;
        rising.clear();
        for (size_t x = 0; x <= width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const size_t left = rising.empty() ? 0 : rising.back() + 1;
                const auto across = static_cast<int>(x - left);
                if (across * height > best.width * best.height) {
                    best = {static_cast<int>(left), y + 1 - height, across, height};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

// Sampling never reads beyond the margin, which repeats the edge: a sprite whose pixels are all opaque is opaque
// wherever it is drawn. The middle of a nine-sliced one is also read together with the border next to it.
SpriteOpacity OpacityOf(const Bitmap& bitmap, const SpriteShape& shape) {
    if (IsOpaque(bitmap, bitmap.Area())) return {Opacity::Whole};
    if (shape.border == Border()) return {Opacity::None, LargestOpaquePart(bitmap)};
    const Vec2i low(glm::floor(shape.border.Low() * shape.pixelsPerUnit));
    const Vec2i high = bitmap.Size() - Vec2i(glm::floor(shape.border.High() * shape.pixelsPerUnit));
    const PixelRect sampled{low.x - kSampledReach, low.y - kSampledReach, high.x - low.x + 2 * kSampledReach,
                            high.y - low.y + 2 * kSampledReach};
    return {high.x > low.x && high.y > low.y && IsOpaque(bitmap, sampled) ? Opacity::Middle : Opacity::None};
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

// The first row of each page after the first. Pages are cut between shelves, where no sprite's cell lies across the
// cut, and on the grid, so that smooth sampling and the smaller levels read in a page what they read in the whole
// sheet; never among the rows of a group that a screen draws together; and at least kPageTexels each.
std::vector<int> PageTops(Vec2i size, const std::vector<Picture>& pictures, const std::vector<Vec2i>& corners) {
    std::vector<bool> across(size.y + 1, false);
    std::map<int, std::pair<int, int>> groupRows;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int top = corners[i].y;
        const int bottom = corners[i].y + pictures[i].bitmap.Height() + 2 * kMargin;
        for (int row = top + 1; row < bottom; ++row) across[row] = true;
        if (pictures[i].group == 0) continue;
        const auto [rows, added] = groupRows.try_emplace(pictures[i].group, top, bottom);
        if (!added) rows->second = {std::min(rows->second.first, top), std::max(rows->second.second, bottom)};
    }
    for (const auto& [group, rows] : groupRows) {
        for (int row = rows.first + 1; row < rows.second; ++row) across[row] = true;
    }
    const int leastRows = std::max(kPageTexels / size.x, 1);
    std::vector<int> tops;
    for (int row = kGrid; row < size.y; row += kGrid) {
        const int last = tops.empty() ? 0 : tops.back();
        if (!across[row] && row - last >= leastRows && size.y - row >= leastRows) tops.push_back(row);
    }
    return tops;
}

}  // namespace

Bytes MakeSheet(const std::vector<Picture>& pictures) {
    const auto [size, corners] = TightestArrangement(pictures);
    Bitmap sheet(size.x, size.y);
    const TexturePtr texture = Texture::Deferred(size, Texture::Bands());
    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, bitmap, shape, group] = pictures[i];
        if (name.empty() || name.find(' ') != std::string::npos || bitmap.Empty() || !names.insert(name).second) {
            throw std::runtime_error("the sprite \"" + name + "\" is empty, badly named or there twice");
        }
        sheet.Paste(bitmap.Padded(kMargin), corners[i].x, corners[i].y);
        const PixelRect area{corners[i].x + kMargin, corners[i].y + kMargin, bitmap.Width(), bitmap.Height()};
        sprites.emplace_back(texture, area, name, shape, OpacityOf(bitmap, shape));
    }
    return SpriteSheet::Serialize(sheet, sprites, PageTops(size, pictures, corners));
}

std::filesystem::path SheetFile(const std::filesystem::path& resources, const std::string& sheet) {
    return resources / (sheet + std::string(SpriteSheet::kExtension));
}

void WriteSheet(const std::filesystem::path& resources, const std::string& sheet,
                const std::vector<Picture>& pictures) {
    if (!Files::Write(SheetFile(resources, sheet), MakeSheet(pictures))) throw std::runtime_error("cannot be written");
}

}  // namespace pack
