/*
 * Renders a stage picture into a texture at a fixed number of pixels per cell, and saves that
 * texture as a PNG. One static texture is shared by all callers: each GetPreview replaces it, and
 * both file writers save whatever it holds at that moment. GetPreview must therefore come first,
 * and without a texture the writers report an empty path.
 */
#include "board/StagePreview.h"

#include <algorithm>

#include "board/model/Backdrop.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/time/Job.h"
#include "ui/IconMgr.h"

namespace {

constexpr int kSide = StagePreview::pixelSize;
constexpr size_t kLongestName = 200;  // bytes

// The stitch is scaled to one cell once and cached in IconMgr; it is built again only when the
// cache does not hold 32 * 32 = 1024 colours.
const std::vector<Color>& KnitColors() {
    if (IconMgr::knitColors.size() != size_t{kSide} * kSide) {
        const Bitmap pattern = Sprite::Get("ui/stitch").Pixels().Resized(kSide, kSide);
        IconMgr::knitColors.clear();
        for (const Color32 pixel : pattern.Pixels()) IconMgr::knitColors.push_back(pixel.ToColor());
    }
    return IconMgr::knitColors;
}

void KnitCell(Bitmap& picture, int x, int y, Color color) {
    const std::vector<Color>& pattern = KnitColors();
    for (int i = 0; i < kSide * kSide; ++i) {
        // A white pattern pixel keeps the cell's colour, and a darker one takes off half its
        // distance from white: 0.6 lowers a channel by 0.2. The last factor multiplies the colour
        // by the pattern's alpha as well.
        const Color shaded = (color + (pattern[i] - Color::White()) * 0.5f).WithAlpha(1) * pattern[i].a;
        picture.At(x * kSide + i % kSide, y * kSide + i / kSide) = Color32::From(shaded);
    }
}

Bitmap Knit(const ColorGrid& cells, Backdrop backdrop) {
    Bitmap picture(cells.width * kSide, cells.height * kSide);
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) KnitCell(picture, x, y, backdrop.Behind(cells.At(x, y), y));
    }
    return picture;
}

// The name may be a title that a player has typed.
std::string SafeFileName(std::string_view wanted) {
    std::string name(wanted);
    // Dots are kept besides the plain characters; an empty or overlong name is replaced as a whole
    // rather than cut.
    std::ranges::replace_if(name, [](char c) { return c != '.' && !Files::IsPlainName({&c, 1}); }, '_');
    return name.empty() || name.size() > kLongestName ? "picture" : name;
}

}  // namespace

Sprite StagePreview::GetPreview(const FrameData& frameData, int stageTotalIdx) {
    // The grid and backdrop are bound by value, so the caller's frame data need not outlive this
    // call.
    previewTexture = Texture::Deferred(
        Vec2i(frameData.width, frameData.height) * kSide,
        std::bind_front(Knit, frameData.ToColorGrid(), Backdrop::OfStage(stageTotalIdx, frameData.height)));
    return Sprite(previewTexture);
}

std::string StagePreview::GetPreviewFilePath(std::string_view fileName) {
    const std::filesystem::path file = Storage::CacheFolder() / (SafeFileName(fileName) + ".png");
    return previewTexture && Files::Write(file, previewTexture->Pixels().EncodePng()) ? file.string() : "";
}

Routine StagePreview::WritePreviewFile(std::string fileName, std::function<void(const std::string&)> onWritten) {
    if (!previewTexture) co_return onWritten("");
    const std::filesystem::path file = Storage::CacheFolder() / (SafeFileName(fileName) + ".png");
    // The worker owns copies of the path and the pixels, so a new or disposed preview cannot
    // disturb the writing.
    Job<bool> writing([file, picture = previewTexture->Pixels()] { return Files::Write(file, picture.EncodePng()); });
    co_await Until([&writing] { return writing.Done(); });
    onWritten(writing.Take() ? file.string() : "");
}
