/*
 * Generation runs as a routine that draws one template per frame into the current atlas, has a job
 * encode and write the full atlas, and starts on the next. Reading goes the other way:
 * ReadAtlasInfo splits a file into description and PNG, and ReadAtlas cuts the decoded picture
 * into sprites. Both sides put item i in Cell(i), so the order of the items is the layout and must
 * not change.
 */
#include "foundation/RenderToPng.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Files.h"
#include "engine/time/Job.h"
#include "foundation/TavikConverter.h"

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

// The instance is gone before the frame is drawn, so the player never sees it.
AtlasItem Photograph(const std::string& path, const RenderToPng::Request& request, Bitmap& atlas, PixelRect cell) {
    Node* camera = Scenes::Root().AddChild("RenderCamera");
    // The size is half the view's height, so 1 gives 200 canvas units. A source of 50 by 100
    // pixels then makes a camera of 100 by 200 units, which keeps the aspect.
    const float height = 2 * request.orthographicSize * kCanvasUnitsPerWorldUnit;
    camera->SetSize(Vec2(request.sourceSize) * (height / static_cast<float>(request.sourceSize.y)));
    Node* instance = Templates::Instantiate(path, camera);
    instance->SetLocalPosition(request.place ? request.place(*instance) : Vec2(0));
    atlas.Paste(Renderer::CaptureNode(*camera, request.sourceSize), cell.x, cell.y);
    // Reads the instance's name, so it must come before the camera is destroyed with its child.
    AtlasItem item{instance->name, RenderToPng::HashOf(path)};
    camera->Destroy();
    return item;
}

bool WriteAtlas(const std::string& file, AtlasInfo info, const Bitmap& atlas) {
    const Bytes png = atlas.EncodePng();
    // Must be set before the description is serialized, which carries it.
    info.textureBuffSize = static_cast<int>(png.size());
    const Bytes description = TavikConverter::Serialize(info);
    Bytes content;
    TavikConverter::WriteStream(content, static_cast<int32_t>(description.size()));
    TavikConverter::WriteStream(content, description);
    TavikConverter::WriteStream(content, png);
    return Files::Write(file, content);
}

}  // namespace

int AtlasInfo::Capacity() const {
    if (sourceWidth <= 0 || sourceHeight <= 0) return 0;
    // Whole cells only: 1000 by 700 with cells of 300 by 300 gives 3 * 2 = 6.
    return (targetWidth / sourceWidth) * (targetHeight / sourceHeight);
}

// Needs a Capacity() above 0, or it divides by zero. With 3 columns of 300 by 300 cells, index 4
// is column 1 of row 1, at (300, 300).
PixelRect AtlasInfo::Cell(int index) const {
    const int columns = targetWidth / sourceWidth;
    return {index % columns * sourceWidth, index / columns * sourceHeight, sourceWidth, sourceHeight};
}

Routine RenderToPng::GenerateAtlas(Request request) {
    for (int number = 0;; ++number) {
        // Fetched before the bitmap is made, so that templates running out just as an atlas fills
        // up leave no empty atlas behind.
        std::optional<std::string> path = request.next();
        AtlasInfo info{request.sourceSize.x, request.sourceSize.y, request.targetSize.x, request.targetSize.y};
        if (!path || !Templates::Exists(*path) || info.Capacity() <= 0) co_return;

        Bitmap atlas(info.targetWidth, info.targetHeight);
        // The loop's condition tests the capacity before it calls next(), so a full atlas does not
        // swallow the path that the following one starts with.
        do {
            co_await NextFrame();
            // Here continue goes on to the condition, which fetches the next path; the skipped
            // template takes up no cell.
            if (!Templates::Exists(*path)) continue;
            info.items.push_back(Photograph(*path, request, atlas, info.Cell(static_cast<int>(info.items.size()))));
        } while (std::ssize(info.items) < info.Capacity() && (path = request.next()));

        const std::string file = fmt::format("{}_{}{}", request.pathName, number, fileExtension);
        Job<bool> write([file, info, atlas = std::move(atlas)] { return WriteAtlas(file, info, atlas); });
        while (!write.Done()) co_await NextFrame();
        if (!write.Take()) throw std::runtime_error("Can't write " + file);
    }
}

std::optional<Bytes> RenderToPng::ReadAtlasInfo(const std::string& path, AtlasInfo& info) {
    info = {};
    const std::optional<Bytes> file = Files::Read(path + fileExtension);
    if (!file) return std::nullopt;
    size_t position = 0;
    // The position moves past the length and then the description; what remains is the PNG.
    const int length = TavikConverter::ToInt(*file, position);
    TavikConverter::Deserialize(TavikConverter::Take(*file, position, length), info);
    return Bytes(file->begin() + static_cast<ptrdiff_t>(position), file->end());
}

RTPAtlas RenderToPng::ReadAtlas(const std::string& path) {
    RTPAtlas atlas;
    // Refers to the member that the next line fills, so the checks see the values just read.
    const AtlasInfo& info = atlas.atlasInfo;
    std::optional<Bitmap> picture = Bitmap::Decode(ReadAtlasInfo(path, atlas.atlasInfo).value_or(Bytes()));
    // If there are items, the last check also demands a capacity above 0, which Cell relies on.
    if (!picture || picture->Size() != Vec2i(info.targetWidth, info.targetHeight) ||
        std::ssize(info.items) > info.Capacity()) {
        throw std::runtime_error("Not an atlas: " + path + fileExtension);
    }
    atlas.texture2d = Texture::Create(std::move(*picture));
    for (int i = 0; i < std::ssize(info.items); ++i) {
        atlas.sprites.emplace_back(atlas.texture2d, info.Cell(i), info.items[i].name);
    }
    return atlas;
}

Bitmap RenderToPng::ResizeTexture(const Bitmap& source, ImageFilterMode filter, float scale) {
    const Vec2 size = Vec2(source.Size()) * scale;
    const int width = RoundToInt(size.x);
    const int height = RoundToInt(size.y);
    if (filter == ImageFilterMode::Nearest) return source.Resized(width, height, Filter::Point);
    if (filter == ImageFilterMode::Average) return source.Resized(width, height, Filter::Smooth);

    Bitmap resized(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres: a width of 4 reads at 0.125, 0.375, 0.625 and 0.875.
            resized.At(x, y) = Color32::From(source.Sample((Vec2(x, y) + 0.5f) / Vec2(width, height)));
        }
    }
    return resized;
}

int RenderToPng::HashOf(const std::string& templatePath) {
    return static_cast<int>(std::hash<std::string>()(templatePath));
}
