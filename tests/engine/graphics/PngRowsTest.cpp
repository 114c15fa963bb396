/*
 * Builds small PNG files byte by byte in memory and checks that reading them a row at a time while
 * shrinking gives what decoding the whole picture and resizing it gives. Png filters the rows,
 * Stored wraps them as a zlib stream without compressing, and PutChunk frames the parts, so the
 * tests need no picture files and no encoder. The first test takes well-formed files of five
 * colour types through both ways; the second covers input that must be refused or handed over to
 * the whole decoder.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PngRows.h"
#include "engine/graphics/ShrinkingDecoder.h"

namespace {

constexpr Vec2i kSize{37, 23};

void PutBigEndian(Bytes& into, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) into.push_back(static_cast<uint8_t>(value >> shift));
}

// The length written counts the content alone, not the four letters of the type or the checksum.
void PutChunk(Bytes& file, std::string_view type, ByteView content) {
    PutBigEndian(file, static_cast<uint32_t>(content.size()));
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), content.begin(), content.end());
    PutBigEndian(file, 0);  // the checksum, which neither reader checks
}

// A deflate stream of stored blocks, which every inflater reads.
Bytes Stored(ByteView raw) {
    constexpr size_t kBlock = 1000;
    Bytes stream{0x78, 0x01};
    for (size_t at = 0; at < raw.size(); at += kBlock) {
        const auto length = static_cast<uint16_t>(std::min(kBlock, raw.size() - at));
        // A stored block has type 0, so its first byte holds just the last-block flag. For 3427
        // bytes the blocks are 1000, 1000, 1000 and 427 long, and the fourth gets the 1. Empty
        // input would get no block at all, and so no last one.
        stream.push_back(at + length == raw.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike the file's other numbers: 427 is
        // AB 01, then 54 FE.
        for (const uint16_t half : {length, static_cast<uint16_t>(~length)}) {
            stream.push_back(static_cast<uint8_t>(half));
            stream.push_back(static_cast<uint8_t>(half >> 8));
        }
        const ByteView block = raw.subspan(at, length);
        stream.insert(stream.end(), block.begin(), block.end());
    }
    // The Adler-32 sum of the unpacked bytes, which ends a zlib stream. Both halves stay below
    // 65521, so they fit in 16 bits each.
    uint32_t low = 1;
    uint32_t high = 0;
    for (const uint8_t byte : raw) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    PutBigEndian(stream, high << 16 | low);
    return stream;
}

int Predicted(int filter, int left, int up, int upLeft) {
    switch (filter) {
        case 1: return left;
        case 2: return up;
        // Added as ints, so 200 and 100 give 150; a sum cut to a byte first would give 22.
        case 3: return (left + up) / 2;
        case 4: {
            const int guess = left + up - upLeft;
            const int a = std::abs(guess - left), b = std::abs(guess - up), c = std::abs(guess - upLeft);
            // Ties go to left, then up, as the PNG format demands. With left 10, up 20 and upLeft
            // 15 the guess is 15, the distances are 5, 5 and 0, and upLeft is taken.
            return a <= b && a <= c ? left : b <= c ? up : upLeft;
        }
        default: return 0;
    }
}

// A PNG of the given colour type whose rows take each filter in turn, its data in two IDAT chunks. Its pixels come
// from `channelsOf`, as bytes of the file.
Bytes Png(uint8_t colorType, int channels, const std::function<Bytes(int x, int y)>& channelsOf,
          const Bytes& palette = {}, const Bytes& alphas = {}) {
    Bytes raw;
    Bytes above(static_cast<size_t>(kSize.x) * channels, 0);
    for (int y = 0; y < kSize.y; ++y) {
        Bytes row;
        for (int x = 0; x < kSize.x; ++x) {
            const Bytes pixel = channelsOf(x, y);
            row.insert(row.end(), pixel.begin(), pixel.end());
        }
        const int filter = y % 5;
        raw.push_back(static_cast<uint8_t>(filter));
        for (size_t i = 0; i < row.size(); ++i) {
            // The neighbour is the same channel of the pixel before, hence a step of `channels`
            // bytes; outside the picture it counts as 0.
            const int left = i >= size_t(channels) ? row[i - channels] : 0;
            const int upLeft = i >= size_t(channels) ? above[i - channels] : 0;
            // The difference wraps modulo 256: 3 predicted as 250 is stored as 9, and 250 + 9
            // wraps back to 3.
            raw.push_back(static_cast<uint8_t>(row[i] - Predicted(filter, left, above[i], upLeft)));
        }
        // Prediction works on unfiltered bytes, so the plain row is kept and not what went into
        // `raw`.
        above = row;
    }
    Bytes file = ToBytes("\x89PNG\r\n\x1a\n");
    Bytes header;
    PutBigEndian(header, kSize.x);
    PutBigEndian(header, kSize.y);
    header.insert(header.end(), {8, colorType, 0, 0, 0});
    PutChunk(file, "IHDR", header);
    if (!palette.empty()) PutChunk(file, "PLTE", palette);
    if (!alphas.empty()) PutChunk(file, "tRNS", alphas);
    const Bytes stream = Stored(raw);
    const ByteView data(stream);
    // The cut falls inside the deflate data, so a reader must carry its inflating on from one
    // chunk to the next.
    PutChunk(file, "IDAT", data.first(data.size() / 3));
    PutChunk(file, "IDAT", data.subspan(data.size() / 3));
    PutChunk(file, "IEND", {});
    return file;
}

uint8_t Wave(int x, int y, int salt) {
    return static_cast<uint8_t>((x * 37 + y * 91 + salt * 53 + x * y * 7) % 256);
}

void ExpectNear(const Bitmap& got, const Bitmap& wanted) {
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_EQ(got.Size(), wanted.Size());
    int off = 0;
    for (int y = 0; y < got.Height(); ++y) {
        for (int x = 0; x < got.Width(); ++x) {
            const Color32 a = got.At(x, y);
            const Color32 b = wanted.At(x, y);
            off += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1 ||
                   std::abs(a.a - b.a) > 1;
        }
    }
    EXPECT_EQ(off, 0) << "pixels more than a level from the whole picture's, resized";
}

// Each form that is read a row at a time, every filter, checked against the whole picture's decoder and Resized.
TEST(PngRows, ShrinksEachFormAsItIsReadAsTheWholePictureResizedWouldBe) {
    Bytes palette;
    for (int entry = 0; entry < 6; ++entry) palette.insert(palette.end(), {Wave(entry, 0, 1), Wave(entry, 1, 2), 40});
    const std::pair<const char*, Bytes> files[] = {
        {"grey", Png(0, 1, [](int x, int y) { return Bytes{Wave(x, y, 0)}; })},
        {"grey and alpha", Png(4, 2, [](int x, int y) { return Bytes{Wave(x, y, 0), Wave(x, y, 1)}; })},
        {"rgb", Png(2, 3, [](int x, int y) { return Bytes{Wave(x, y, 0), Wave(x, y, 1), Wave(x, y, 2)}; })},
        {"rgba",
         Png(6, 4, [](int x, int y) { return Bytes{Wave(x, y, 0), Wave(x, y, 1), Wave(x, y, 2), Wave(x, y, 3)}; })},
        {"palette",
         Png(3, 1, [](int x, int y) { return Bytes{static_cast<uint8_t>((x + y) % 6)}; }, palette, {255, 0, 128})},
    };
    const auto shrunk = [](Vec2i size) { return Vec2i(size.x / 3, size.y / 2); };
    for (const auto& [form, file] : files) {
        SCOPED_TRACE(form);
        // Without this, a form that the row reader turned down could still pass by way of the
        // whole decoder.
        ASSERT_TRUE(PngRows::Open(file));
        const std::optional<Bitmap> whole = Bitmap::Decode(file);
        ASSERT_TRUE(whole);
        const std::optional<Bitmap> read = DecodeShrunk(file, shrunk);
        ASSERT_TRUE(read);
        // 37 / 3 and 23 / 2 round down to 12 and 11, the size that `shrunk` asks for.
        ExpectNear(*read, whole->Resized(12, 11));
        // At its own size nothing is blended, so the match must be exact.
        EXPECT_EQ(DecodeShrunk(file, [](Vec2i size) { return size; }), whole);
    }
}

TEST(PngRows, RefusesDamagedDataAndLeavesOtherFormsToTheWholeDecoder) {
    const auto grey = [](int x, int y) { return Bytes{Wave(x, y, 0)}; };
    const auto shrunk = [](Vec2i size) { return size / 2; };
    const Bytes file = Png(0, 1, grey);

    // Two thirds of the file ends inside the second IDAT chunk, after a sound header and many
    // whole rows.
    const ByteView cut = ByteView(file).first(file.size() * 2 / 3);
    EXPECT_FALSE(DecodeShrunk(cut, shrunk));
    // The limit of 36 is one less than the picture's width.
    EXPECT_FALSE(DecodeShrunk(file, shrunk, kSize.x - 1));
    // Six palette bytes make two colours, while x % 3 also yields index 2.
    const Bytes outOfPalette =
        Png(3, 1, [](int x, int) { return Bytes{static_cast<uint8_t>(x % 3)}; }, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(DecodeShrunk(outOfPalette, shrunk));

    // A grey made clear by its key is left to the whole decoder, then resized.
    const Bytes clearGrey = Png(0, 1, grey, {}, {0, 7});
    EXPECT_FALSE(PngRows::Open(clearGrey));
    EXPECT_EQ(DecodeShrunk(clearGrey, shrunk), Bitmap::Decode(clearGrey)->Resized(kSize.x / 2, kSize.y / 2));
}

}  // namespace
