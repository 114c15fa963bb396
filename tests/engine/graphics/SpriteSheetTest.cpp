/*
 * Writes pictures and their sprites out as sprite sheets, reads the bytes back and compares names,
 * areas and pixels with the source. Serialize cuts the picture into pages at the rows it is given,
 * and Parse rebuilds sprites that point into those pages. The tests also alter the bytes, to tell
 * damage that still yields a sheet from damage that makes Parse give none.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/SpriteSheet.h"
#include "tests/support/LoggedErrors.h"

namespace {

// Taller than two bands, and of odd height, with no two rows alike.
Bitmap Tall(int width = 3, int height = 2 * Texture::kBandRows + 5) {
    Bitmap picture(width, height);
    for (int y = 0; y < picture.Height(); ++y) {
        // The bytes wrap at 256, so y / 2 tells rows 256 apart: row 0 holds 0 there and row 256
        // holds 128. The pattern starts again at row 512.
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = {uint8_t(y), uint8_t(x), uint8_t(y / 2), 200};
    }
    return picture;
}

TEST(SpriteSheet, UnpacksItsPictureBandByBandAndLeavesWhatADamagedOneLacksClear) {
    const Bitmap picture = Tall();
    // Seven rows where the last band has five, so the area crosses the border between two bands.
    const PixelRect lastRows{1, picture.Height() - 7, 2, 7};
    const TexturePtr texture = Texture::Create(picture);
    const Bytes file = SpriteSheet::Serialize(
        picture, {Sprite(texture, picture.Area(), "whole", {}), Sprite(texture, lastRows, "last_rows", {})});

    const auto sheet = SpriteSheet::Parse(file);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Named("whole").Pixels(), picture);
    EXPECT_EQ(sheet->Named("last_rows").Pixels(), picture.Cropped(lastRows));

    // The lost 40 bytes leave the first band whole and the last pixel clear, with one error
    // logged.
    const auto damaged = SpriteSheet::Parse(ByteView(file).first(file.size() - 40));
    ASSERT_TRUE(damaged);
    const Bitmap unpacked = damaged->Named("whole").Pixels();
    EXPECT_EQ(TakeLoggedErrors(), std::vector<std::string>{"The picture of a sprite sheet is damaged"});
    EXPECT_EQ(unpacked.Cropped({0, 0, 3, Texture::kBandRows}), picture.Cropped({0, 0, 3, Texture::kBandRows}));
    EXPECT_EQ(unpacked.At(2, picture.Height() - 1), Color32{});
}

// Each page is inflated alone, in bands from its own top, where the cut lies off the bands' rows.
TEST(SpriteSheet, IsDrawnFromPagesThatBeginAtTheRowsItNames) {
    const int width = 256;
    const Bitmap picture = Tall(width, 700);
    // Falls between the sprites: upper ends at row 284 and lower begins at 340. In the second page
    // lower then starts at row 48, which is 340 - 292.
    const int cut = 292;
    const PixelRect upper{4, 4, 100, 280};
    const PixelRect beside{120, 4, 60, 100};
    const PixelRect lower{4, 340, 200, 300};
    const TexturePtr texture = Texture::Create(picture);
    const std::vector<Sprite> sprites{Sprite(texture, upper, "upper"), Sprite(texture, beside, "beside"),
                                      Sprite(texture, lower, "lower")};

    const auto sheet = SpriteSheet::Parse(SpriteSheet::Serialize(picture, sprites, {cut}));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->Pages().size(), 2);
    EXPECT_EQ(sheet->Pages()[0]->Size(), Vec2i(width, cut));
    EXPECT_EQ(sheet->Pages()[1]->Pixels(), picture.Cropped({0, cut, width, picture.Height() - cut}));
    EXPECT_EQ(sheet->Named("beside").GetTexture(), sheet->Pages()[0]);
    EXPECT_EQ(sheet->Named("lower").GetTexture(), sheet->Pages()[1]);
    EXPECT_EQ(sheet->Named("lower").Area(), (PixelRect{lower.x, lower.y - cut, lower.width, lower.height}));
    for (const auto& [name, area] : {std::pair("upper", upper), std::pair("beside", beside), std::pair("lower", lower)})
        EXPECT_EQ(sheet->Named(name).Pixels(), picture.Cropped(area)) << name;

    // Without rows named, one page. A sprite across a cut, pages out of order, or packed rows that begin nowhere in
    // the file make a damaged one.
    EXPECT_EQ(SpriteSheet::Parse(SpriteSheet::Serialize(picture, sprites))->Pages().size(), 1);
    const Bytes file = SpriteSheet::Serialize(picture, sprites, {cut});
    const std::string_view text = AsText(file);
    // Holds the first page's entry, from its three-digit row to the end of the line, so that
    // substr(3) is the colon and what follows it.
    const std::string_view page = text.substr(text.find(':') - 3, text.find('\n') - text.find(':') + 3);  // "292:…"
    const std::string rest(text.substr(text.find('\n')));
    // Row 200 cuts through upper, which covers rows 4 to 283; 100 comes after 292; then the packed
    // rows have no start, or one past the end of the file.
    for (const std::string& first :
         {fmt::format("256 700 200{}", page.substr(3)), fmt::format("256 700 {} 100{}", page, page.substr(3)),
          std::string("256 700 292"), std::string("256 700 292:99999999")}) {
        EXPECT_FALSE(SpriteSheet::Parse(ToBytes(first + rest))) << first;
    }
}

}  // namespace
