/*
 * Packs a canvas into one record, with the pixels as PNG and the palette as plain bytes, and
 * unpacks it again. All three methods ask UserInfo about the same cached name, so they work on the
 * same file.
 */
#include "userstage/editor/CanvasFile.h"

#include "data/UserStageRules.h"
#include "engine/storage/Files.h"
#include "foundation/TavikConverter.h"
#include "state/UserInfo.h"

namespace {

constexpr size_t kBytesPerColor = 4;

struct CanvasSave {
    bool isPhoto = false;
    RecordArray<uint8_t> canvasSave;  // a PNG file
    RecordArray<uint8_t> colors;
    bool isAdView = false;
    RECORD("CanvasSave", isPhoto, canvasSave, colors, isAdView)
};

}  // namespace

std::shared_future<bool> CanvasFile::Save(const Content& content) const {
    CanvasSave save{.isPhoto = content.isPhoto, .isAdView = content.isViewSizeAd};
    std::ranges::copy(content.cells.EncodePng(), std::back_inserter(save.canvasSave));
    for (const Color32 color : content.palette) {
        // Load reads the channels back in this same order, r, g, b, a.
        save.colors.insert(save.colors.end(), {color.r, color.g, color.b, color.a});
    }
    return UserInfo::SaveCanvas(save, cachedFileName);
}

std::optional<CanvasFile::Content> CanvasFile::Load() const {
    const auto path = UserInfo::CanvasPath(cachedFileName);
    CanvasSave save;
    if (!path || !TavikConverter::Deserialize(Files::Read(*path).value_or(Bytes()), save)) return std::nullopt;

    auto cells = Bitmap::Decode(save.canvasSave, UserStageRules::canvasSizes.back());
    // The view takes the side of its square from the width alone, so a picture that decodes well
    // is still refused if its size is not a canvas size.
    if (!cells || !UserStageRules::IsCanvasSize(cells->Width(), cells->Height())) return std::nullopt;

    Content content{.cells = std::move(*cells), .isPhoto = save.isPhoto, .isViewSizeAd = save.isAdView};
    // Only whole colours are read: of 10 bytes, the loop takes those from 0 and from 4, and leaves
    // the last two.
    for (size_t i = 0; i + kBytesPerColor <= save.colors.size(); i += kBytesPerColor) {
        content.palette.push_back({save.colors[i], save.colors[i + 1], save.colors[i + 2], save.colors[i + 3]});
    }
    return content;
}

void CanvasFile::Delete() const {
    if (const auto path = UserInfo::CanvasPath(cachedFileName)) Files::Delete(*path);
}
