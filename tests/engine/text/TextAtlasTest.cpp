/*
 * Requests text pictures from the atlas, waits for them with Finish and compares each with a
 * direct rasterization of the same layout.
 */
#include "engine/text/TextAtlas.h"
#include "tests/support/EngineTest.h"

namespace {

using TextAtlasTest = EngineTest;

// Pictures are drawn on workers and written once the frame is painted: each must land where its uv says, as the
// main thread would have drawn it.
TEST_F(TextAtlasTest, PicturesDrawnOnWorkersMatchThoseDrawnAtOnce) {
    const TextInk outlined{.color = Color32::From(Color::White()), .outlineColor = {40, 20, 10, 255}, .outline = 2};
    const TextInk plain{.color = {200, 90, 60, 255}};
    const std::tuple<const char*, float, TextInk> cases[] = {{"A ball of soft yarn", 1, outlined},
                                                             {"털실 毛線 けいと Sợi", 2, plain},
                                                             {"<color=#3080F0>Stage</color> 5 🧶", 1.5f, outlined},
                                                             {"Wraps\nover two lines", 1, plain}};
    std::vector<std::shared_ptr<const TextPicture>> pictures;
    for (const auto& [text, scale, ink] : cases)
        pictures.push_back(TextAtlas::Get(TextLayout::Get(TextSpec{.text = text, .size = 24}), scale, ink));
    // Must come before the pages are read, as a picture from Get may not be in its page yet.
    TextAtlas::Finish();

    for (const auto& picture : pictures) {
        // The picture holds its page weakly, so the lock both checks that it still exists and
        // keeps it alive for the copy.
        const TexturePtr page = picture->page.lock();
        ASSERT_TRUE(page);
        const Vec2 corner = picture->uv.min * Vec2(page->Size());
        const Vec2 size = picture->uv.Size() * Vec2(page->Size());
        // The uv are fractions of the page; multiplied back, a corner may come out as 29.9999,
        // which rounding brings to 30.
        const PixelRect area{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
        EXPECT_EQ(page->Copy(area), picture->layout->Rasterize(picture->pixelsPerUnit, picture->ink).bitmap);
    }
}

}  // namespace
