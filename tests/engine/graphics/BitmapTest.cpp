#include <gtest/gtest.h>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"

namespace {

constexpr Color32 kRed{255, 0, 0, 255};

TEST(Bitmap, SurvivesPngAndRefusesWhatIsDamagedOrTooLarge) {
    Bitmap bitmap(3, 2);
    bitmap.At(2, 0) = kRed;
    bitmap.At(0, 1) = {1, 2, 3, 4};
    const Bytes file = bitmap.EncodePng();

    EXPECT_EQ(Bitmap::Decode(file), bitmap);
    EXPECT_FALSE(Bitmap::Decode(file, 2));
    EXPECT_FALSE(Bitmap::Decode(ByteView(file).first(file.size() / 2)));
    EXPECT_FALSE(Bitmap::Decode({}));
}

TEST(Bitmap, ClearPixelsDoNotDarkenAResizedPicture) {
    Bitmap bitmap(2, 1);
    bitmap.At(0, 0) = kRed;
    EXPECT_EQ(bitmap.Resized(1, 1).At(0, 0), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(bitmap.Resized(4, 1, Filter::Point).VisibleArea(), (PixelRect{0, 0, 2, 1}));
}

TEST(Bitmap, PastesOnlyWhatOverlaps) {
    Bitmap bitmap(4, 4);
    for (const int offset : {-9, -2, 9}) bitmap.Paste(Bitmap(3, 3, kRed), offset, 2);
    EXPECT_EQ(bitmap.VisibleArea(), (PixelRect{0, 2, 1, 2}));
}

// A sheet's pixels stay packed unless something writes to them: a sprite's copy of them keeps nothing.
TEST(Texture, KeepsTheFetchedPixelsOfADeferredOneOnlyForWriting) {
    int fetches = 0;
    const TexturePtr texture = Texture::Deferred({4, 2}, [&] {
        ++fetches;
        return Bitmap(4, 2, kRed);
    });
    EXPECT_EQ(Sprite(texture, PixelRect{2, 0, 2, 2}).Pixels().At(1, 1), kRed);
    EXPECT_EQ(texture->Copy({0, 0, 4, 2}).Size(), Vec2i(4, 2));
    EXPECT_EQ(fetches, 2);

    texture->SetPixel(0, 0, kRed);
    EXPECT_EQ(texture->Copy({0, 0, 1, 1}).At(0, 0), kRed);
    EXPECT_EQ(fetches, 3);
}

}  // namespace
