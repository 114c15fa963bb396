#include <gtest/gtest.h>

#include "engine/graphics/SpriteSheet.h"
#include "tests/support/LoggedErrors.h"

namespace {

// Taller than two bands, and of odd height, with no two rows alike.
Bitmap Tall() {
    Bitmap picture(3, 2 * Texture::kBandRows + 5);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = {uint8_t(y), uint8_t(x), uint8_t(y / 2), 200};
    }
    return picture;
}

TEST(SpriteSheet, UnpacksItsPictureBandByBandAndLeavesWhatADamagedOneLacksClear) {
    const Bitmap picture = Tall();
    const PixelRect lastRows{1, picture.Height() - 7, 2, 7};
    const TexturePtr texture = Texture::Create(picture);
    const Bytes file = SpriteSheet::Serialize(
        picture, {Sprite(texture, picture.Area(), "whole", {}), Sprite(texture, lastRows, "last_rows", {})});

    const auto sheet = SpriteSheet::Parse(file);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Named("whole").Pixels(), picture);
    EXPECT_EQ(sheet->Named("last_rows").Pixels(), picture.Cropped(lastRows));

    const auto damaged = SpriteSheet::Parse(ByteView(file).first(file.size() - 40));
    ASSERT_TRUE(damaged);
    const Bitmap unpacked = damaged->Named("whole").Pixels();
    EXPECT_EQ(TakeLoggedErrors(), std::vector<std::string>{"The picture of a sprite sheet is damaged"});
    EXPECT_EQ(unpacked.Cropped({0, 0, 3, Texture::kBandRows}), picture.Cropped({0, 0, 3, Texture::kBandRows}));
    EXPECT_EQ(unpacked.At(2, picture.Height() - 1), Color32{});
}

}  // namespace
