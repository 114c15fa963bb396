#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "tests/support/Pictures.h"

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

// Stored with red, green, blue and white at its top left, top right, bottom left and bottom right, a camera's JPEG
// shows those corners where its orientation turns or mirrors them.
TEST(Bitmap, StandsAsACameraJpegSays) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    Bitmap stored(32, 16, blue);
    stored.Fill({16, 0, 16, 8}, white);
    stored.Fill({0, 8, 16, 8}, red);
    stored.Fill({16, 8, 16, 8}, green);
    const Bytes jpeg = EncodeJpeg(stored);

    struct Case {
        int orientation;
        bool motorola;
        std::array<Color32, 4> corners;  // top left, top right, bottom left, bottom right
    };
    for (const Case& c : std::initializer_list<Case>{
             {1, false, {red, green, blue, white}},
             {2, false, {green, red, white, blue}},
             {3, true, {white, blue, green, red}},
             {4, false, {blue, white, red, green}},
             {5, false, {red, blue, green, white}},
             {6, true, {blue, red, white, green}},
             {6, false, {blue, red, white, green}},
             {7, false, {white, green, blue, red}},
             {8, false, {green, white, red, blue}},
             {9, false, {red, green, blue, white}},
         }) {
        SCOPED_TRACE(c.orientation);
        const std::optional<Bitmap> seen = Bitmap::Decode(WithOrientation(jpeg, c.orientation, c.motorola));
        ASSERT_TRUE(seen);
        const bool turned = c.orientation >= 5 && c.orientation <= 8;
        EXPECT_EQ(seen->Size(), turned ? Vec2i(16, 32) : Vec2i(32, 16));
        const int right = seen->Width() - 2;
        const int top = seen->Height() - 2;
        const std::array<Color32, 4> corners{seen->At(1, top), seen->At(right, top), seen->At(1, 1),
                                             seen->At(right, 1)};
        for (int corner = 0; corner < 4; ++corner) {
            const Color32 a = corners[corner];
            const Color32 b = c.corners[corner];
            EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 48) << "corner " << corner;
        }
    }
    // A record whose directory lies past its end says nothing.
    Bytes damaged = WithOrientation(jpeg, 6);
    damaged[16] = 0xF0;  // the directory's offset, after the segment's marker, length, name and byte order
    EXPECT_EQ(Bitmap::Decode(damaged).value_or(Bitmap()).Size(), Vec2i(32, 16));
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
