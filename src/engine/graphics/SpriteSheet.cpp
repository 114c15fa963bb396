// The file is text up to an empty line: the picture's width and height, then a line for each sprite. The picture's
// rows follow, deflated, which is several times quicker to write and to read than PNG.
#include "engine/graphics/SpriteSheet.h"

#include <map>
#include <sstream>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

constexpr std::string_view kEndOfIndex = "\n\n";

// A band of rows at a time. What a damaged picture lacks stays clear.
void Inflate(Vec2i size, ByteView packed, const Texture::BandSink& sink) {
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = packed.size();
    bool damaged = false;
    for (int row = 0; row < size.y; row += Texture::kBandRows) {
        Bitmap band(size.x, std::min(Texture::kBandRows, size.y - row));
        stream.next_out = reinterpret_cast<Bytef*>(band.Pixels().data());
        stream.avail_out = band.Pixels().size_bytes();
        if (!damaged) {
            const int result = inflate(&stream, Z_SYNC_FLUSH);
            damaged = stream.avail_out > 0 || (result != Z_OK && result != Z_STREAM_END);
        }
        sink(band);
    }
    inflateEnd(&stream);
    if (damaged) Log::Error("The picture of a sprite sheet is damaged");
}

Bytes Deflate(const Bitmap& bitmap) {
    const auto pixels = bitmap.Pixels();
    uLongf length = compressBound(pixels.size_bytes());
    Bytes packed(length);
    compress2(packed.data(), &length, reinterpret_cast<const Bytef*>(pixels.data()), pixels.size_bytes(), Z_BEST_SPEED);
    packed.resize(length);
    return packed;
}

// What follows the index; nothing in a damaged file.
ByteView PackedPicture(ByteView file) {
    const size_t indexEnd = AsText(file).find(kEndOfIndex);
    return indexEnd == std::string_view::npos ? ByteView() : file.subspan(indexEnd + kEndOfIndex.size());
}

Sprite ParseSprite(const std::string& line, const TexturePtr& texture) {
    std::istringstream fields(line);
    std::string name;
    PixelRect area;
    SpriteShape shape;
    fields >> name >> area.x >> area.y >> area.width >> area.height >> shape.pixelsPerUnit >> shape.pivot.x >>
        shape.pivot.y >> shape.border.left >> shape.border.bottom >> shape.border.right >> shape.border.top >>
        shape.repeatsEdges;
    const bool inside = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
                        area.width <= texture->Width() - area.x && area.height <= texture->Height() - area.y;
    if (!fields || !inside || shape.pixelsPerUnit <= 0) return {};
    // A sheet of an older bundle may leave the opacity out; such a sprite is drawn as translucent.
    int opacity = 0;
    fields >> opacity;
    if (opacity < 0 || opacity > static_cast<int>(Opacity::Whole)) return {};
    return Sprite(texture, area, name, shape, static_cast<Opacity>(opacity));
}

}  // namespace

// Only the index of a built-in sheet stays in memory: its file is read again whenever the picture is uploaded, which
// is seldom, since the renderer keeps what it draws.
std::shared_ptr<const SpriteSheet> SpriteSheet::Find(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets;
    if (const auto known = sheets.find(path); known != sheets.end()) return known->second;
    const std::string fileName = fmt::format("{}{}", path, kExtension);
    const std::optional<Bytes> file = Resources::Read(fileName);
    const auto reread = [fileName](Vec2i size, const Texture::BandSink& sink) {
        const std::optional<Bytes> again = Resources::Read(fileName);
        Inflate(size, again ? PackedPicture(*again) : ByteView(), sink);
    };
    return sheets[std::string(path)] = file ? Parse(*file, reread) : nullptr;
}

std::shared_ptr<const SpriteSheet> SpriteSheet::Parse(ByteView file) {
    const ByteView picture = PackedPicture(file);
    return Parse(file, [packed = Bytes(picture.begin(), picture.end())](Vec2i size, const Texture::BandSink& sink) {
        Inflate(size, packed, sink);
    });
}

std::shared_ptr<const SpriteSheet> SpriteSheet::Parse(ByteView file, Unpack unpack) {
    const size_t indexEnd = AsText(file).find(kEndOfIndex);
    if (indexEnd == std::string_view::npos) return nullptr;
    std::istringstream index{std::string(AsText(file).substr(0, indexEnd))};
    Vec2i size(0);
    index >> size.x >> size.y;
    if (size.x <= 0 || size.y <= 0 || size.x > Bitmap::kLargestSide || size.y > Bitmap::kLargestSide) return nullptr;

    const TexturePtr texture = Texture::Deferred(
        size, [size, unpack = std::move(unpack)](const Texture::BandSink& sink) { unpack(size, sink); });
    auto sheet = std::make_shared<SpriteSheet>();
    for (std::string line; std::getline(index >> std::ws, line);) {
        const Sprite sprite = ParseSprite(line, texture);
        if (!sprite) return nullptr;
        sheet->sprites.push_back(sprite);
        sheet->byName.emplace(sprite.Name(), sprite);
    }
    return sheet;
}

Bytes SpriteSheet::Serialize(const Bitmap& picture, const std::vector<Sprite>& sprites) {
    std::string index = fmt::format("{} {}", picture.Width(), picture.Height());
    for (const Sprite& sprite : sprites) {
        const auto& [x, y, width, height] = sprite.Area();
        const auto& [pixelsPerUnit, pivot, border, repeatsEdges] = sprite.Shape();
        index += fmt::format("\n{} {} {} {} {} {} {} {} {} {} {} {} {:d} {}", sprite.Name(), x, y, width, height,
                             pixelsPerUnit, pivot.x, pivot.y, border.left, border.bottom, border.right, border.top,
                             repeatsEdges, static_cast<int>(sprite.GetOpacity()));
    }
    Bytes file = ToBytes(index.append(kEndOfIndex));
    const Bytes packed = Deflate(picture);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

Sprite SpriteSheet::Named(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? Sprite() : found->second;
}
