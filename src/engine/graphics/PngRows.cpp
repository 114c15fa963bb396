/*
 * Walks a PNG's chunks once in Open, checking the header and gathering the palette and views of
 * the compressed parts, and inflates nothing yet. Read then runs those parts through zlib as one
 * continuous stream, stopping each time one row is full. Each row is unfiltered against the row
 * before it, turned into RGBA and handed to the caller, so the rows must be taken in order from
 * the top. The compressed parts stay in the caller's buffer, which must outlive the PngRows.
 */
#include "engine/graphics/PngRows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <zlib.h>

#include "engine/graphics/Bitmap.h"

namespace {

// None of these bytes is zero, so the length taken from the literal covers all eight.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kHeaderLength = 13;

enum ColorType : uint8_t { kGrey = 0, kRgb = 2, kIndexed = 3, kGreyAlpha = 4, kRgba = 6 };

// Each byte is widened before its shift, since a plain int could overflow at 24 bits. The bytes 0,
// 0, 1, 44 give 256 + 44 = 300.
uint32_t BigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// Zero stands for an unknown type, which Open refuses.
int ChannelsOf(uint8_t colorType) {
    switch (colorType) {
        case kGrey:
        case kIndexed: return 1;
        case kGreyAlpha: return 2;
        case kRgb: return 3;
        case kRgba: return 4;
        default: return 0;
    }
}

// Picks the neighbour nearest to left + up - upLeft. Ties go to left, then up, an order that the
// format fixes: another would decode wrong colours. With 10, 20 and 15 the guess is 15, so upLeft
// is taken.
int Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes a row's filter in place, against the row above it (zeros above the first). False for an unknown filter.
bool Unfilter(uint8_t filter, std::span<uint8_t> row, std::span<const uint8_t> above, int step) {
    const size_t length = row.size();
    const auto size = static_cast<size_t>(step);
    switch (filter) {
        case 0: return true;
        case 1:
            // The first pixel has no left neighbour and stays as it is. Going forwards matters, as
            // row[i - size] must already be restored.
            for (size_t i = size; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - size]);
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            return true;
        case 3:
            for (size_t i = 0; i < size; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i] / 2);
            // The sum is taken as an int, so it doesn't wrap before it is halved: 200 and 100
            // average 150, and a stored 120 then gives 270, kept as 14.
            for (size_t i = size; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + (row[i - size] + above[i]) / 2);
            return true;
        case 4:
            // With left and upLeft both zero, Paeth always comes to the value above.
            for (size_t i = 0; i < size; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            for (size_t i = size; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - size], above[i], above[i - size]));
            return true;
        default: return false;
    }
}

}  // namespace

std::optional<PngRows> PngRows::Open(ByteView file) {
    if (!AsText(file).starts_with(kSignature)) return std::nullopt;
    PngRows png;
    bool headed = false;
    uint8_t colorType = 0;
    std::vector<uint8_t> alphas;
    // Besides its content a chunk takes 12 bytes: length, type and checksum, four each.
    for (size_t at = kSignature.size(); at + 12 <= file.size();) {
        const size_t length = BigEndian(&file[at]);
        const std::string_view type = AsText(file.subspan(at + 4, 4));
        // The loop's condition keeps this subtraction from going below zero.
        if (length > file.size() - at - 12) return std::nullopt;
        const ByteView content = file.subspan(at + 8, length);
        at += 12 + length;
        if (!headed) {
            if (type != "IHDR" || length != kHeaderLength) return std::nullopt;
            const uint32_t width = BigEndian(&content[0]);
            const uint32_t height = BigEndian(&content[4]);
            const uint8_t depth = content[8];
            colorType = content[9];
            png.channels = ChannelsOf(colorType);
            const bool plain =
                content[10] == 0 && content[11] == 0 && content[12] == 0;  // deflate, filters, no interlace
            // Compared while still unsigned, so that a huge side can't turn negative as an int.
            // The limit also bounds the row buffers that Read allocates.
            const auto largest = static_cast<uint32_t>(Bitmap::kLargestSide);
            if (depth != 8 || png.channels == 0 || !plain || width == 0 || height == 0 || width > largest ||
                height > largest) {
                return std::nullopt;
            }
            png.size = {static_cast<int>(width), static_cast<int>(height)};
            headed = true;
        } else if (type == "PLTE" && colorType == kIndexed) {
            if (length % 3 != 0 || length / 3 > 256) return std::nullopt;
            for (size_t entry = 0; entry < length / 3; ++entry)
                png.palette.push_back({content[3 * entry], content[3 * entry + 1], content[3 * entry + 2], 255});
        } else if (type == "tRNS") {
            // A palette is kept for indexed files alone, so this turns away grey and RGB files
            // with a clear colour, and alphas that come before their palette.
            if (png.palette.empty()) return std::nullopt;  // a colour made clear: the full decoder
            alphas.assign(content.begin(), content.end());
        } else if (type == "IDAT") {
            // The stream may be cut anywhere, even inside a row, so the parts are kept in file
            // order.
            png.data.push_back(content);
        } else if (type == "IEND") {
            break;
        }
    }
    if (!headed || png.data.empty()) return std::nullopt;
    if (colorType == kIndexed && png.palette.empty()) return std::nullopt;
    if (alphas.size() > png.palette.size()) return std::nullopt;
    // There may be fewer alphas than colours; the remaining entries keep 255.
    for (size_t entry = 0; entry < alphas.size(); ++entry) png.palette[entry].a = alphas[entry];
    return png;
}

bool PngRows::ToPixels(std::span<const uint8_t> bytes, std::span<Color32> pixels) const {
    const size_t count = pixels.size();
    const uint8_t* in = bytes.data();
    switch (channels) {
        case 1:
            for (size_t i = 0; i < count; ++i) {
                // One channel without a palette is grey, as Open refuses an indexed file that has
                // none.
                if (palette.empty()) {
                    pixels[i] = {in[i], in[i], in[i], 255};
                } else if (in[i] < palette.size()) {
                    pixels[i] = palette[in[i]];
                } else {
                    return false;
                }
            }
            return true;
        case 2:
            for (size_t i = 0; i < count; ++i) pixels[i] = {in[2 * i], in[2 * i], in[2 * i], in[2 * i + 1]};
            return true;
        case 3:
            for (size_t i = 0; i < count; ++i) pixels[i] = {in[3 * i], in[3 * i + 1], in[3 * i + 2], 255};
            return true;
        // Four channels already lie in the file as Color32 holds them, so the row is copied whole.
        default: std::memcpy(pixels.data(), in, pixels.size_bytes()); return true;
    }
}

bool PngRows::Read(const std::function<void(std::span<const Color32> row)>& take) const {
    const size_t length = static_cast<size_t>(size.x) * channels;
    // One byte more than the pixels, for the filter type that leads each row: three RGB pixels
    // take 10.
    std::vector<uint8_t> filtered(length + 1);
    std::vector<uint8_t> above(length, 0);
    std::vector<Color32> pixels(size.x);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    size_t part = 0;
    bool ended = false;
    bool good = true;
    for (int row = 0; row < size.y && good; ++row) {
        stream.next_out = filtered.data();
        stream.avail_out = static_cast<uInt>(filtered.size());
        while (stream.avail_out > 0 && good) {
            // Input left over from the last row is used up before another part is begun, since
            // parts and rows don't end together.
            if (stream.avail_in == 0) {
                if (part == data.size() || ended) {
                    good = false;
                    break;
                }
                stream.next_in = const_cast<Bytef*>(data[part].data());
                stream.avail_in = static_cast<uInt>(data[part].size());
                ++part;
            }
            const int result = inflate(&stream, Z_NO_FLUSH);
            ended = result == Z_STREAM_END;
            // The stream may end only just as a row is filled. If rows are still due after that,
            // the next turn fails.
            good = result == Z_OK || (ended && stream.avail_out == 0);
            if (result == Z_BUF_ERROR && stream.avail_in == 0) good = true;  // wants the next part
        }
        if (!good) break;
        const std::span<uint8_t> bytes = std::span(filtered).subspan(1);
        good = Unfilter(filtered[0], bytes, above, channels);
        if (!good) break;
        good = ToPixels(bytes, pixels);
        if (!good) break;
        // The same buffer serves every row, so the callee must copy what it wants to keep.
        take(pixels);
        // The next row's filter refers to the unfiltered bytes, not to the RGBA pixels.
        std::copy(bytes.begin(), bytes.end(), above.begin());
    }
    inflateEnd(&stream);
    return good;
}
