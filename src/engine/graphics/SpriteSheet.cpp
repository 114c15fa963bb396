// The file is text up to an empty line: the picture's width and height, and for each page after the first its first row
// and where its packed rows begin, then a line for each sprite. The picture's rows follow, each page's deflated apart,
// which is several times quicker to write and to read than PNG.
#include "engine/graphics/SpriteSheet.h"

#include <algorithm>
#include <map>
#include <optional>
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

// The bytes [from, to) of the packed rows, or what of them a shorter file still holds.
ByteView Part(ByteView packed, size_t from, size_t to) {
    from = std::min(from, packed.size());
    return packed.subspan(from, std::min(to, packed.size()) - from);
}

struct SpriteLine {
    std::string name;
    PixelRect area;
    SpriteShape shape;
    SpriteOpacity opacity;
};

std::optional<SpriteLine> ParseSprite(const std::string& line, Vec2i sheetSize) {
    std::istringstream fields(line);
    SpriteLine sprite;
    auto& [name, area, shape, opacity] = sprite;
    fields >> name >> area.x >> area.y >> area.width >> area.height >> shape.pixelsPerUnit >> shape.pivot.x >>
        shape.pivot.y >> shape.border.left >> shape.border.bottom >> shape.border.right >> shape.border.top >>
        shape.repeatsEdges;
    const bool inside = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
                        area.width <= sheetSize.x - area.x && area.height <= sheetSize.y - area.y;
    if (!fields || !inside || shape.pixelsPerUnit <= 0) return std::nullopt;
    // A sheet of an older bundle may leave the opacity out, or the opaque part; such a sprite is drawn as translucent.
    int stored = 0;
    fields >> stored;
    if (stored < 0 || stored > static_cast<int>(Opacity::Whole)) return std::nullopt;
    opacity.opacity = static_cast<Opacity>(stored);
    PixelRect& part = opacity.opaquePart;
    if (fields >> part.x >> part.y >> part.width >> part.height) {
        const bool within = part.x >= 0 && part.y >= 0 && part.width >= 0 && part.height >= 0 &&
                            part.width <= area.width - part.x && part.height <= area.height - part.y;
        if (!within) return std::nullopt;
    } else {
        part = {};
    }
    return sprite;
}

}  // namespace

// Only the index of a built-in sheet stays in memory: its file is read again whenever the picture is uploaded, which
// is seldom, since the renderer keeps what it draws.
std::shared_ptr<const SpriteSheet> SpriteSheet::Find(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets;
    if (const auto known = sheets.find(path); known != sheets.end()) return known->second;
    const std::string fileName = fmt::format("{}{}", path, kExtension);
    const std::optional<Bytes> file = Resources::Read(fileName);
    const auto reread = [fileName](size_t from, size_t to, Vec2i size, const Texture::BandSink& sink) {
        const std::optional<Bytes> again = Resources::Read(fileName);
        Inflate(size, Part(again ? PackedPicture(*again) : ByteView(), from, to), sink);
    };
    return sheets[std::string(path)] = file ? Parse(*file, reread) : nullptr;
}

std::shared_ptr<const SpriteSheet> SpriteSheet::Parse(ByteView file) {
    const ByteView picture = PackedPicture(file);
    return Parse(file, [packed = Bytes(picture.begin(), picture.end())](size_t from, size_t to, Vec2i size,
                                                                        const Texture::BandSink& sink) {
        Inflate(size, Part(packed, from, to), sink);
    });
}

std::shared_ptr<const SpriteSheet> SpriteSheet::Parse(ByteView file, Unpack unpack) {
    const size_t indexEnd = AsText(file).find(kEndOfIndex);
    if (indexEnd == std::string_view::npos) return nullptr;
    std::istringstream index{std::string(AsText(file).substr(0, indexEnd))};
    std::string firstLine;
    std::getline(index, firstLine);
    std::istringstream sizes(firstLine);
    Vec2i size(0);
    sizes >> size.x >> size.y;
    if (!sizes || size.x <= 0 || size.y <= 0 || size.x > Bitmap::kLargestSide || size.y > Bitmap::kLargestSide) {
        return nullptr;
    }
    // Each page's rows are deflated apart, so that a page is inflated alone: the first row of each after the first,
    // and where its rows begin among the packed ones.
    const size_t packedSize = PackedPicture(file).size();
    std::vector<int> tops{0};
    std::vector<size_t> starts{0};
    for (std::string page; sizes >> page;) {
        int top = 0;
        size_t start = 0;
        char colon = 0;
        std::istringstream fields(page);
        fields >> top >> colon >> start;
        if (!fields || colon != ':' || !fields.eof()) return nullptr;
        if (top <= tops.back() || top >= size.y || start < starts.back() || start > packedSize) return nullptr;
        tops.push_back(top);
        starts.push_back(start);
    }
    if (!sizes.eof()) return nullptr;
    tops.push_back(size.y);
    starts.push_back(packedSize);

    std::vector<SpriteLine> lines;
    for (std::string line; std::getline(index >> std::ws, line);) {
        std::optional<SpriteLine> sprite = ParseSprite(line, size);
        if (!sprite) return nullptr;
        lines.push_back(std::move(*sprite));
    }

    const auto shared = std::make_shared<const Unpack>(std::move(unpack));
    auto sheet = std::make_shared<SpriteSheet>();
    for (size_t page = 0; page + 1 < tops.size(); ++page) {
        const Vec2i pageSize(size.x, tops[page + 1] - tops[page]);
        sheet->pages.push_back(Texture::Deferred(
            pageSize, [shared, from = starts[page], to = starts[page + 1], pageSize](const Texture::BandSink& sink) {
                (*shared)(from, to, pageSize, sink);
            }));
    }
    for (SpriteLine& line : lines) {
        const auto page = std::ranges::upper_bound(tops, line.area.y) - tops.begin() - 1;
        if (line.area.y + line.area.height > tops[page + 1]) return nullptr;  // across two pages
        line.area.y -= tops[page];
        sheet->sprites.emplace_back(sheet->pages[page], line.area, std::move(line.name), line.shape, line.opacity);
        sheet->byName.emplace(sheet->sprites.back().Name(), sheet->sprites.back());
    }
    return sheet;
}

Bytes SpriteSheet::Serialize(const Bitmap& picture, const std::vector<Sprite>& sprites,
                             const std::vector<int>& pageTops) {
    std::string index = fmt::format("{} {}", picture.Width(), picture.Height());
    Bytes packed;
    std::vector<int> tops{0};
    tops.insert(tops.end(), pageTops.begin(), pageTops.end());
    tops.push_back(picture.Height());
    for (size_t page = 0; page + 1 < tops.size(); ++page) {
        if (page > 0) index += fmt::format(" {}:{}", tops[page], packed.size());
        const Bytes rows = Deflate(picture.Cropped({0, tops[page], picture.Width(), tops[page + 1] - tops[page]}));
        packed.insert(packed.end(), rows.begin(), rows.end());
    }
    for (const Sprite& sprite : sprites) {
        const auto& [x, y, width, height] = sprite.Area();
        const auto& [pixelsPerUnit, pivot, border, repeatsEdges] = sprite.Shape();
        const PixelRect& part = sprite.OpaquePixels();
        index +=
            fmt::format("\n{} {} {} {} {} {} {} {} {} {} {} {} {:d} {} {} {} {} {}", sprite.Name(), x, y, width, height,
                        pixelsPerUnit, pivot.x, pivot.y, border.left, border.bottom, border.right, border.top,
                        repeatsEdges, static_cast<int>(sprite.GetOpacity()), part.x, part.y, part.width, part.height);
    }
    Bytes file = ToBytes(index.append(kEndOfIndex));
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

Sprite SpriteSheet::Named(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? Sprite() : found->second;
}
