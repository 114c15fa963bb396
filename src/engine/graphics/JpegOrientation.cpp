/*
 * Walks a JPEG's marker segments up to the Exif one and looks up the orientation in the first
 * directory of the TIFF record inside it. Reads are checked against the end of the data, and
 * whatever is malformed, cut short or out of range gives 1.
 */
#include "engine/graphics/JpegOrientation.h"

#include <optional>
#include <string_view>

namespace {

constexpr int kAsStored = 1;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kExifSegment = 0xE1;
constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

// A TIFF record, read in its own byte order; nothing past its end.
class Tiff {
public:
    explicit Tiff(ByteView bytes) : bytes(bytes), bigEndian(AsText(bytes).starts_with("MM")) {}

    bool IsTiff() const { return (AsText(bytes).starts_with("II") || AsText(bytes).starts_with("MM")) && U16(2) == 42; }
    std::optional<uint32_t> U16(size_t at) const { return Number(at, 2); }
    std::optional<uint32_t> U32(size_t at) const { return Number(at, 4); }

private:
    std::optional<uint32_t> Number(size_t at, size_t size) const {
        // Subtracting, rather than adding size to at, keeps a huge offset from wrapping round.
        if (at > bytes.size() || bytes.size() - at < size) return std::nullopt;
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            // The most significant byte comes first in either order: a little-endian 12 01 is read
            // as 01, then 12, giving 0x0112.
            const uint32_t byte = bytes[at + (bigEndian ? i : size - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    }

    ByteView bytes;
    bool bigEndian;
};

int OrientationOfExif(ByteView exif) {
    const Tiff tiff(exif);
    const std::optional<uint32_t> directory = tiff.U32(4);
    if (!tiff.IsTiff() || !directory) return kAsStored;
    const uint32_t entries = tiff.U16(*directory).value_or(0);
    for (uint32_t entry = 0; entry < entries; ++entry) {
        // A directory is a two-byte count and then entries of 12 bytes: tag at 0, type at 2, value
        // at 8. In a directory at 8 the second entry starts at 8 + 2 + 12 = 22.
        const size_t at = *directory + 2 + static_cast<size_t>(entry) * 12;
        if (tiff.U16(at) != kOrientationTag) continue;
        if (tiff.U16(at + 2) != kShortType) return kAsStored;
        const uint32_t orientation = tiff.U16(at + 8).value_or(kAsStored);
        return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : kAsStored;
    }
    return kAsStored;
}

}  // namespace

// The Exif record lies in a segment of its own among those before the picture's data.
int JpegOrientation(ByteView file) {
    if (!AsText(file).starts_with("\xFF\xD8")) return kAsStored;
    size_t at = 2;
    while (at + 4 <= file.size() && file[at] == 0xFF) {
        const uint8_t marker = file[at + 1];
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) break;
        // The length counts its own two bytes but not the marker's: at 2 with length 16, the
        // content is 14 bytes from 6 and the next marker is at 20.
        const size_t length = static_cast<size_t>(file[at + 2]) << 8 | file[at + 3];
        if (length < 2 || at + 2 + length > file.size()) break;
        const ByteView segment = file.subspan(at + 4, length - 2);
        // The explicit 6 keeps the two zero bytes, at the first of which a plain literal would
        // end.
        if (marker == kExifSegment && AsText(segment).starts_with(std::string_view("Exif\0\0", 6))) {
            return OrientationOfExif(segment.subspan(6));
        }
        at += 2 + length;
    }
    return kAsStored;
}
