/*
 * Checks the steps that turn a photo into cells: loading it at a workable size, cropping a square
 * block, and reducing its colours. Failures count as results too: a file that cannot be used gives
 * no picture, and an impossible number of colours throws.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "userstage/photo/PhotoCrop.h"
#include "userstage/photo/PhotoReduction.h"
#include "userstage/photo/WuQuantizer.h"

namespace {

using testing::UnorderedElementsAre;

TEST(WuQuantizerTest, FindsTheMeansOfClustersAndKeepsTransparencyApart) {
    const std::vector<Color32> pixels{
        {240, 0, 0, 255}, {220, 20, 0, 255}, {0, 0, 200, 255}, {0, 20, 220, 255}, {240, 0, 0, 0}};
    const auto [palette, indices] = WuQuantizer::Quantize(pixels, 3);
    EXPECT_THAT(palette,
                UnorderedElementsAre(Color32{230, 10, 0, 255}, Color32{0, 10, 210, 255}, Color32{240, 0, 0, 0}));
    EXPECT_EQ(palette.at(indices.at(3)), (Color32{0, 10, 210, 255}));

    // With room for all five colours, each is kept exactly.
    EXPECT_THAT(WuQuantizer::Quantize(pixels, 256).palette, testing::UnorderedElementsAreArray(pixels));
    EXPECT_THROW(WuQuantizer::Quantize(pixels, 0), std::invalid_argument);
    EXPECT_THROW(WuQuantizer::Quantize(pixels, 257), std::invalid_argument);
}

TEST(PhotoCropTest, TheBlockStaysInThePhotoAndCoversTheMap) {
    for (int height = 42; height < 900; height += 7) {
        const Vec2i size{333, height};
        PhotoCrop crop(size, 420, 42);
        // The extremes go far beyond what the crop allows, so they land on its limits; the heights
        // run from flat to tall photos.
        for (const float zoom : {0.001f, 1.37f, 1000.f}) {
            crop.Zoom(zoom);
            for (const float far : {-1e6f, 1e6f}) {
                crop.Drag(Vec2(far));
                const PixelRect block = crop.Block();
                ASSERT_TRUE(block.x >= 0 && block.x + block.width <= size.x) << height;
                ASSERT_TRUE(block.y >= 0 && block.y + block.height <= size.y) << height;
                // The block never gets narrower than the 42 given to the crop.
                ASSERT_GE(block.width, 42);
            }
        }
    }
}

TEST(PhotoReductionTest, LoadsPicturesAtAWorkableSizeAndNothingElse) {
    const TemporaryFolder folder;
    const auto sizeOf = [&](const Bytes& file) {
        Files::Write(folder.path / "photo", file);
        // A file that does not load counts as a picture of size 0.
        return PhotoReduction::Load(folder.path / "photo").value_or(Bitmap()).Size();
    };
    // Too narrow a picture is brought to 42 by 42, without keeping its shape.
    EXPECT_EQ(sizeOf(Bitmap(30, 100).EncodePng()), Vec2i(42, 42));
    // Too wide a picture is halved and keeps its shape.
    EXPECT_EQ(sizeOf(Bitmap(4096, 100).EncodePng()), Vec2i(2048, 50));
    EXPECT_EQ(sizeOf(Bitmap(9000, 1).EncodePng()), Vec2i(0));
    EXPECT_EQ(sizeOf(ToBytes("no picture")), Vec2i(0));
    EXPECT_FALSE(PhotoReduction::Load(folder.path / "missing"));
}

TEST(PhotoReductionTest, CellsKeepTheirPlacesAndTransparentOnesAreEmpty) {
    constexpr Color32 kGreen{0, 160, 0, 255};
    Bitmap crop(100, 100, {90, 90, 90, 0});
    crop.Fill({0, 0, 50, 25}, kGreen);
    crop.Fill({50, 50, 50, 50}, {255, 0, 0, 40});  // the faint edge of a drawing on a transparent ground
    // A cell covers 6.25 pixels, so the green fills columns 0 to 7 and rows 0 to 3. Cells 9 across
    // and 5 up lie just outside it and come out empty, without the grey of the clear ground.
    const Bitmap cells = PhotoReduction::ToCells(crop, 16, 4);
    EXPECT_EQ(cells.Size(), Vec2i(16));
    EXPECT_EQ(cells.At(7, 3), kGreen);
    EXPECT_EQ(cells.At(9, 3), Color32());
    EXPECT_EQ(cells.At(7, 5), Color32());
    // Faint colour still makes a cell, and a fully opaque one.
    EXPECT_EQ(cells.At(12, 12), (Color32{255, 0, 0, 255}));
}

}  // namespace
