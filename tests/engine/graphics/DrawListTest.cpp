#include <optional>

#include <gtest/gtest.h>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Vec2i kPixels(100);
constexpr Rect kView{Vec2(0), Vec2(100)};
constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kBlue = Color::Rgb(0x0000FF);
constexpr Color kGreen = Color::Rgb(0x00FF00);

class DrawListTest : public EngineTest {
protected:
    const TexturePtr other = Texture::Create(Bitmap(4, 4, Color32::From(Color::White())));
};

// A red square on the plain white texture, a blue one on another texture, and a green one on the white again, which
// may join the red one's batch only where it touches none of the blue's pixels.
TEST_F(DrawListTest, ABatchJoinsAnEarlierOneThatDrawsAlikeOnlyPastWhatItDoesNotTouch) {
    const Rect red{Vec2(0), Vec2(30)};
    const Rect blue{Vec2(40), Vec2(70)};
    const struct {
        const char* name;
        Rect green;
        std::optional<Rect> greenClip;
        size_t batches;
    } cases[] = {
        {"apart", {{70, 0}, {100, 30}}, {}, 2},
        {"beside the blue, pixel to pixel", {{70, 40}, {100, 70}}, {}, 2},
        {"over the blue", {Vec2(60), Vec2(90)}, {}, 3},
        {"over the red", {Vec2(20), Vec2(35)}, {}, 2},
        {"within another clip", {{70, 0}, {100, 30}}, Rect{{60, 0}, {100, 40}}, 3},
    };
    for (const auto& [name, green, greenClip, batches] : cases) {
        const auto paint = [&](Painter& painter) {
            painter.FillRect(red, kRed);
            painter.DrawTexture(other, blue, {Vec2(0), Vec2(1)}, kBlue);
            if (greenClip) painter.ClipTo(*greenClip);
            painter.FillRect(green, kGreen);
        };
        DrawList list;
        list.Reset(kPixels, Color::Clear());
        Painter painter(list, Affine(), true);
        paint(painter);
        ASSERT_EQ(list.batches.size(), 3) << name;
        const DrawList painted = list;
        list.JoinBatches();
        EXPECT_EQ(list.batches.size(), batches) << name;
        EXPECT_EQ(list.indices.size(), painted.indices.size()) << name;

        // Each pixel shows what was drawn over it last, as it would have without the joining.
        const Bitmap picture = Renderer::Capture(kView, kPixels, Color::Clear(), paint);
        const auto shown = [&](Vec2 point) { return picture.At(static_cast<int>(point.x), static_cast<int>(point.y)); };
        EXPECT_EQ(shown(green.min + 1.f), Color32::From(kGreen)) << name;  // where it overlaps, over the others
        if (!green.Contains(blue.min + 1.f)) EXPECT_EQ(shown(blue.min + 1.f), Color32::From(kBlue)) << name;
        if (!green.Contains(red.min + 1.f)) EXPECT_EQ(shown(red.min + 1.f), Color32::From(kRed)) << name;
    }
}

}  // namespace
