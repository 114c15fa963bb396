/*
 * Checks the pictures made of a board: the knitted stage preview, its copy for sharing, and the
 * editor's picture, which arrives through a callback some frames after the request. Preview pixels
 * are read directly, at 32 to a cell. For the editor, the tests step frames until the picture
 * comes, then compare its colours, size and shape with what the window and board call for.
 */
#include "board/EditorPicture.h"
#include "board/StagePreview.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/gpu/GpuTextures.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "tests/board/TestHost.h"
#include "tests/support/PlatformTest.h"

namespace {

class StagePreviewTest : public PlatformTest {
protected:
    // The board's art is read on a worker and uploaded a level a frame before the first picture is drawn.
    static constexpr int kFramesToFirstPicture = GpuTextures::kDeepestLevel + 3;

    // The editor's picture of a board, drawn for a window of that size; none if it does not come in time.
    std::optional<Sprite> EditorPictureOf(const FrameData& board, bool stageView, Vec2i window = {576, 1024}) {
        // Drawing one frame makes this window size current before the picture is requested, as its
        // pixel count depends on it.
        Renderer::DrawFrame(Scenes::Root(), window);
        std::optional<Sprite> shown;
        EditorPicture::PictureSetting(board, stageView, [&](const Sprite& picture) { shown = picture; });
        for (int frame = 0; frame < kFramesToFirstPicture && !shown; ++frame) Step();
        return shown;
    }
};

TEST_F(StagePreviewTest, KnitsThePictureOnItsStagesBackdrop) {
    const Bitmap preview = StagePreview::GetPreview(Picture(3, 2, {"00 10"}), 1).Pixels();
    ASSERT_EQ(preview.Size(), Vec2i(96, 64));
    // This pixel is in cell 00, in the line's red. x = 72 falls in the third column, which no line
    // covers, so the bluish backdrop shows there.
    EXPECT_NEAR(preview.At(8, 16).r, kRed.r, 15);
    EXPECT_LT(preview.At(0, 0).r, preview.At(8, 16).r) << "the ground of a stitch is darker";
    EXPECT_GT(preview.At(72, 16).b, preview.At(72, 16).r);
}

TEST_F(StagePreviewTest, ASharedFileStaysInTheCacheFolderWhateverItsName) {
    // The shared file is expected to show this preview, three cells of 32 pixels, hence the width
    // of 96 below.
    StagePreview::GetPreview(Rows(3, 2), 0);
    for (const std::string& name :
         {std::string("../../up"), std::string("/etc/x"), std::string(), std::string(999, 'a')}) {
        const std::filesystem::path file = StagePreview::GetPreviewFilePath(name);
        // Comparing the real folders catches a name that climbs out with dots or starts at the
        // root, which comparing text could miss.
        EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), Storage::CacheFolder())) << name;
        EXPECT_EQ(Bitmap::Decode(Files::Read(file).value())->Width(), 96);
    }
    EXPECT_TRUE(StagePreview::GetPreviewFilePath("수박 1.5").ends_with("/수박 1.5.png"));
}

TEST_F(StagePreviewTest, TheEditorGetsItsLatestPictureOnly) {
    std::vector<Color32> besideTheYarn;
    const auto keep = [&](const Sprite& picture) {
        besideTheYarn.push_back(Color32::From(picture.Pixels().Sample({0.42f, 0.58f})));
    };
    EditorPicture::PictureSetting(Rows(3, 3), false, keep);
    // Replaces the request above before any frame has run, so the first callback is dropped and
    // three requests give two pictures.
    EditorPicture::PictureSetting(Rows(3, 3), true, keep);
    for (int frame = 0; frame < kFramesToFirstPicture; ++frame) Step();
    EditorPicture::PictureSetting(Rows(3, 3), false, keep);
    // The art is loaded by now, so one frame is enough.
    Step();
    ASSERT_EQ(besideTheYarn.size(), 2u);
    EXPECT_NEAR(besideTheYarn[1].r, kRed.r, 40);
    EXPECT_NE(besideTheYarn[0], besideTheYarn[1]);
}

TEST_F(StagePreviewTest, TheEditorsPictureHasThePixelsThatTheWindowShowsOfItUpToTwiceTheCanvass) {
    const struct {
        Vec2i window;
        // The usual window of 576 gives 508 pixels. At 864 the scale is 1.5, so 762; at 1728 it
        // would be 3 but is held to 2, so 1016; at 144 it would be 0.25 but is held to 0.5, so
        // 254.
        int width;
    } cases[] = {{{864, 1536}, 762}, {{1728, 3072}, 1016}, {{144, 256}, 254}, {{576, 1024}, 508}};  // leaves the usual
    for (const auto& [window, width] : cases) {
        const std::optional<Sprite> shown = EditorPictureOf(Rows(3, 3), true, window);
        ASSERT_TRUE(shown) << window.x;
        EXPECT_EQ(shown->Pixels().Width(), width) << window.x;
        EXPECT_NEAR(shown->Size().x, 508, 0.5f) << "in canvas units, whatever the window";
    }
}

// The picture is the board alone: a band of the backdrop along two of its edges looked like a fault of the frame.
TEST_F(StagePreviewTest, TheEditorsPictureHasTheBoardsOwnShape) {
    for (const FrameData& board : {Rows(3, 3), Rows(3, 2)}) {
        const std::optional<Sprite> shown = EditorPictureOf(board, false);
        ASSERT_TRUE(shown);
        const Vec2i pixels = shown->Pixels().Size();
        // Heights over widths of 1 and 2/3 are expected; the tolerance allows for rounding to
        // whole pixels.
        EXPECT_NEAR(static_cast<float>(pixels.y) / pixels.x, static_cast<float>(board.height) / board.width, 0.01f);
    }
}

}  // namespace
