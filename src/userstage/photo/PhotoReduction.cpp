#include "userstage/photo/PhotoReduction.h"

#include "data/UserStageRules.h"
#include "engine/graphics/ShrinkingDecoder.h"
#include "engine/storage/Files.h"
#include "userstage/photo/WuQuantizer.h"

namespace {

constexpr uintmax_t kLargestFile = 128 << 20;

}  // namespace

std::optional<Bitmap> PhotoReduction::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) > kLargestFile || error) return std::nullopt;
    // The photo is shrunk as it is read where it can be, since a camera's is tens of megabytes of pixels.
    return DecodeShrunk(Files::Read(file).value_or(Bytes()), [](Vec2i size) {
        if (const int longer = std::max(size.x, size.y); longer > kLongestSide) size = size * kLongestSide / longer;
        constexpr int kLargestMap = UserStageRules::canvasSizes.back();
        if (std::min(size.x, size.y) < kLargestMap) size = Vec2i(kLargestMap);
        return size;
    });
}

Bitmap PhotoReduction::ToCells(const Bitmap& crop, int mapSize, int colorCount) {
    const auto [palette, indices] = WuQuantizer::Quantize(crop.Pixels(), colorCount);
    const float factor = static_cast<float>(mapSize) / static_cast<float>(crop.Width());
    const auto cellOf = [factor](int pixel) { return CeilToInt(factor * static_cast<float>(pixel)); };

    // Each cell takes the last pixel that falls on it.
    std::vector<int> pixelOfCell(mapSize, 0);
    for (int pixel = 0; pixel < crop.Width() && cellOf(pixel) < mapSize; ++pixel) {
        std::fill(pixelOfCell.begin() + cellOf(pixel), pixelOfCell.end(), pixel);
    }

    Bitmap cells(mapSize, mapSize);
    for (int y = 0; y < mapSize; ++y) {
        for (int x = 0; x < mapSize; ++x) {
            // A stage's cells are opaque, and so are those that the player is shown to approve: a half-transparent
            // pixel makes a cell of its full colour, and only a fully transparent one an empty cell.
            const Color32 color = palette[indices.at(pixelOfCell[y] * crop.Width() + pixelOfCell[x])];
            if (color.a != 0) cells.At(x, y) = Color32{color.r, color.g, color.b, 255};
        }
    }
    return cells;
}
