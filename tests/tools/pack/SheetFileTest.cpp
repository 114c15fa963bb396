#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/SpriteSheet.h"
#include "tools/pack/art/SheetFile.h"

namespace {

constexpr Color32 kOpaque{200, 100, 50, 255};

// 40 pixels square, with a border of 12 pixels on each side, and its corners cut away.
Bitmap Rounded() {
    Bitmap bitmap(40, 40, kOpaque);
    for (const int x : {0, 1, 2, 37, 38, 39}) {
        for (const int y : {0, 1, 2, 37, 38, 39}) bitmap.At(x, y) = {};
    }
    return bitmap;
}

Bitmap With(Bitmap bitmap, Vec2i pixel, uint8_t alpha) {
    bitmap.At(pixel.x, pixel.y).a = alpha;
    return bitmap;
}

TEST(SheetFile, TellsWhatOfASpriteHidesWhatIsBehindIt) {
    const SpriteShape plain{.pixelsPerUnit = 2};
    const SpriteShape sliced{.pixelsPerUnit = 2, .border = {6, 6, 6, 6}};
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

    const auto older = SpriteSheet::Parse(ToBytes("4 4\nold 0 0 4 4 1 0.5 0.5 0 0 0 0 0\n\n"));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->Named("old").GetOpacity(), Opacity::None);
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
