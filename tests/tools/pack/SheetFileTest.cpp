#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/SpriteSheet.h"
#include "tools/pack/art/SheetFile.h"

namespace {

constexpr Color32 kOpaque{200, 100, 50, 255};
const SpriteShape plain{.pixelsPerUnit = 2};
const SpriteShape sliced{.pixelsPerUnit = 2, .border = {6, 6, 6, 6}};  // of the 40 pixels of Rounded()

// 40 pixels square, with a border of 12 pixels on each side, and its corners cut away.
Bitmap Rounded() {
    Bitmap bitmap(40, 40, kOpaque);
    for (const int x : {0, 1, 2, 37, 38, 39}) {
        for (const int y : {0, 1, 2, 37, 38, 39}) bitmap.At(x, y) = {};
    }
    return bitmap;
}

// 64 pixels across, opaque within 30 of its middle.
Bitmap Disc() {
    Bitmap bitmap(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (glm::length(Vec2(x, y) + 0.5f - Vec2(32)) < 30) bitmap.At(x, y) = kOpaque;
        }
    }
    return bitmap;
}

Bitmap With(Bitmap bitmap, Vec2i pixel, uint8_t alpha) {
    bitmap.At(pixel.x, pixel.y).a = alpha;
    return bitmap;
}

TEST(SheetFile, TellsWhatOfASpriteHidesWhatIsBehindIt) {
    const struct {
        const char* name;
        Bitmap bitmap;
        SpriteShape shape;
        Opacity opacity;
    } cases[] = {
        {"square", Bitmap(8, 8, kOpaque), plain, Opacity::Whole},
        {"faint", With(Bitmap(8, 8, kOpaque), {7, 0}, 254), plain, Opacity::None},
        {"corners", Rounded(), plain, Opacity::None},
        {"rounded", Rounded(), sliced, Opacity::Middle},
        {"hole_in_middle", With(Rounded(), {20, 20}, 0), sliced, Opacity::None},
        // Smooth sampling of the smallest level reads the border next to the middle.
        {"hole_beside_middle", With(Rounded(), {5, 20}, 0), sliced, Opacity::None},
        {"hole_far_from_middle", With(Rounded(), {3, 20}, 0), sliced, Opacity::Middle},
    };
    std::vector<pack::Picture> pictures;
    for (const auto& [name, bitmap, shape, opacity] : cases) pictures.push_back({name, bitmap, shape});
    const auto sheet = SpriteSheet::Parse(pack::MakeSheet(pictures));
    ASSERT_TRUE(sheet);
    for (const auto& [name, bitmap, shape, opacity] : cases)
        EXPECT_EQ(sheet->Named(name).GetOpacity(), opacity) << name;

    const auto older =
        SpriteSheet::Parse(ToBytes("4 4\nold 0 0 4 4 1 0.5 0.5 0 0 0 0 0\nknown 0 0 4 4 1 0.5 0.5 0 0 0 0 0 2\n\n"));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->Named("old").GetOpacity(), Opacity::None);
    EXPECT_EQ(older->Named("known").GetOpacity(), Opacity::Whole);
    EXPECT_TRUE(older->Named("old").OpaquePart().Empty());
}

// Of a shape that is neither opaque whole nor nine-sliced, the largest rectangle of pixels that are opaque with every
// pixel that sampling reads around them, eight on each side: the sheet's line keeps it.
TEST(SheetFile, FindsTheLargestPartOfAShapeThatHidesWhatIsBehindIt) {
    constexpr int kSampledReach = 8;
    const struct {
        const char* name;
        Bitmap bitmap;
        SpriteShape shape;
        int area;  // of the part, or -1 for any that holds the middle
    } cases[] = {
        {"corners", Rounded(), plain, 18 * 40},  // 3 pixels cut from each corner, and 8 more around them
        {"disc", Disc(), plain, -1},
        {"faint", With(Bitmap(8, 8, kOpaque), {7, 0}, 254), plain, 0},
        {"sliced", Rounded(), sliced, 0},  // its middle tells
    };
    std::vector<pack::Picture> pictures;
    for (const auto& [name, bitmap, shape, area] : cases) pictures.push_back({name, bitmap, shape});
    const auto sheet = SpriteSheet::Parse(pack::MakeSheet(pictures));
    ASSERT_TRUE(sheet);
    for (const auto& [name, bitmap, shape, area] : cases) {
        const PixelRect part = sheet->Named(name).OpaquePixels();
        if (area >= 0) EXPECT_EQ(part.width * part.height, area) << name;
        if (area < 0) {
            EXPECT_TRUE(Rect(Vec2(part.x, part.y), Vec2(part.x + part.width, part.y + part.height))
                            .Contains(Vec2(bitmap.Size()) / 2.f))
                << name;
        }
        const Vec2i low = glm::max(Vec2i(part.x, part.y) - kSampledReach, 0);
        const Vec2i high = glm::min(Vec2i(part.x + part.width, part.y + part.height) + kSampledReach, bitmap.Size());
        for (int y = low.y; y < high.y && part.width > 0; ++y) {
            for (int x = low.x; x < high.x; ++x) ASSERT_EQ(bitmap.At(x, y).a, 255) << name << " at " << x << ", " << y;
        }
    }

    // In fractions of the sprite; the whole of one opaque whole.
    const Sprite disc = sheet->Named("disc");
    const PixelRect part = disc.OpaquePixels();
    EXPECT_EQ(disc.OpaquePart().min, Vec2(part.x, part.y) / 64.f);
    pictures = {{"square", Bitmap(8, 8, kOpaque), plain}};
    EXPECT_EQ(SpriteSheet::Parse(pack::MakeSheet(pictures))->Named("square").OpaquePart(), Rect(Vec2(0), Vec2(1)));
    EXPECT_FALSE(SpriteSheet::Parse(ToBytes("4 4\nout 0 0 4 4 1 0.5 0.5 0 0 0 0 0 0 1 1 4 2\n\n")));
}

// What a screen draws together lies on the sheet's first page; the rest is cut between shelves into pages, unless one
// group holds every sprite.
TEST(SheetFile, LaysTheSpritesThatAScreenDrawsTogetherOnPagesOfTheirOwn) {
    std::vector<pack::Picture> pictures;
    for (int i = 0; i < 30; ++i) {
        const auto shade = static_cast<uint8_t>(8 * i);
        pictures.push_back({fmt::format("icon_{}", i), Bitmap(120, 120 - i, {shade, 0, 0, 255})});
    }
    pictures[7].group = pictures[23].group = 1;
    const auto sheet = SpriteSheet::Parse(pack::MakeSheet(pictures));
    ASSERT_TRUE(sheet);
    ASSERT_GT(sheet->Pages().size(), 2);
    for (const pack::Picture& picture : pictures) {
        const Sprite sprite = sheet->Named(picture.name);
        EXPECT_EQ(sprite.Pixels(), picture.bitmap) << picture.name;
        if (picture.group == 1) EXPECT_EQ(sprite.GetTexture(), sheet->Pages().front()) << picture.name;
    }

    for (pack::Picture& picture : pictures) picture.group = 1;
    EXPECT_EQ(SpriteSheet::Parse(pack::MakeSheet(pictures))->Pages().size(), 1);
}

}  // namespace
