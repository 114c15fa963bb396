/*
 * Checks how the painter spares work beneath opaque areas without changing the picture. Some cases
 * draw into a DrawList and look at the hidden area noted for its batches and the opaque area of
 * its stencils; others capture the rendered picture and compare pixels. One unit is one pixel
 * throughout, with the origin in the middle of a picture of 512 by 512.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Vec2i kPixels(512);
constexpr Rect kView{Vec2(-256), Vec2(256)};
constexpr Color kTranslucent{1, 0.5f, 0, 0.5f};
constexpr Color kOpaque{0.2f, 0.4f, 0.6f, 1};

DrawList Blank() {
    DrawList list;
    list.Reset(kPixels, Color::Clear());
    return list;
}

class PainterTest : public EngineTest {
protected:
    // Declared before the painter, which draws into it and so needs it constructed first.
    DrawList list = Blank();
    Painter painter{list, Affine::From(Vec2(256), 0, Vec2(1)), true};
};

// Layers over layers, with or without what the sheets say of the sprites' opacity.
void PaintLayers(Painter& painter, bool knowingOpacity) {
    // A sprite rebuilt from its parts draws the same pixels but brings no knowledge of which of
    // them are opaque.
    const auto sprite = [&](const char* path) {
        const Sprite known = Sprite::Get(path);
        return knowingOpacity ? known : Sprite(known.GetTexture(), known.Area(), known.Name(), known.Shape());
    };
    // Kept so that the second half can start without the mask that the first half sets.
    const Painter::State outer = painter.state;
    painter.FillRect(kView, kTranslucent);
    painter.DrawSliced(sprite("ui/panel"), kView.Grown(-10), Color::White());
    painter.MaskWith(sprite("ui/rounded"), kView.Grown(-30));
    painter.DrawTiled(sprite("ui/knit_tile"), kView, kOpaque, Vec2(20));  // enough triangles to be sorted by part
    painter.FillRect({Vec2(-100), Vec2(150)}, kTranslucent);
    // A disc over what is drawn so far, and a tiled ground within an oval, as a clearing is.
    painter.state = outer;
    painter.DrawSprite(sprite("ui/circle"), kView.Grown(-20), kOpaque);
    painter.MaskWith(sprite("ui/circle"), {Vec2(-240, -150), Vec2(250, 200)});
    painter.DrawTiled(sprite("ui/knit_tile"), kView, Color::White(), Vec2(20));
}

TEST_F(PainterTest, HidingAndUnmaskingLeaveThePictureAsItWas) {
    PaintLayers(painter, true);
    // The first batch is the translucent ground, which the panel's opaque part covers.
    EXPECT_FALSE(list.batches[0].hidden.Empty());
    EXPECT_FALSE(list.batches[list.batches.size() - 2].hidden.Empty());  // the disc, under the clearing
    // The stencils stand in the order of the MaskWith calls: the rounded one, then the circle.
    EXPECT_FALSE(list.stencils[0].opaque.Empty());
    EXPECT_FALSE(list.stencils[1].opaque.Empty());

    const auto capture = [](bool knowingOpacity) {
        return Renderer::Capture(kView, kPixels, Color::Clear(), [&](Painter& p) { PaintLayers(p, knowingOpacity); });
    };
    // Compared pixel for pixel, so an opaque area noted even slightly too large would show.
    EXPECT_EQ(capture(true), capture(false));
}

// Each case paints over a translucent ground, whose batch is the first, and states which pixels of
// it need not be drawn. The band runs from y = -100.5 to 200, which is 155.5 to 456 in pixels: row
// 155 is covered only by half, so the hidden area starts at 156. An area that is translucent,
// small or turned hides nothing.
TEST_F(PainterTest, HidesOnlyWhatAnUprightOpaqueAreaCoversWhole) {
    const Rect left{kView.min, {0, kView.max.y}};
    const Rect right{{0, kView.min.y}, kView.max};
    const struct {
        const char* name;
        std::function<void(Painter&)> paint;
        Rect hidden;
    } cases[] = {
        {"opaque", [&](Painter& p) { p.FillRect(kView, kOpaque); }, {Vec2(0), Vec2(kPixels)}},
        {"two halves",
         [&](Painter& p) {
             // Neither half covers the view, but two that meet along an edge count as one area.
             p.FillRect(left, kOpaque);
             p.FillRect(right, kOpaque);
         },
         {Vec2(0), Vec2(kPixels)}},
        {"a band", [&](Painter& p) { p.FillRect({{-256, -100.5f}, {256, 200}}, kOpaque); }, {{0, 156}, {512, 456}}},
        {"translucent", [&](Painter& p) { p.FillRect(kView, kTranslucent); }, {}},
        {"small", [&](Painter& p) { p.FillRect({Vec2(-50), Vec2(50)}, kOpaque); }, {}},
        {"turned",
         [&](Painter& p) {
             p.state.transform = p.state.transform * Affine::From(Vec2(0), 1, Vec2(1));
             p.FillRect(kView.Grown(100), kOpaque);
         },
         {}},
    };
    for (const auto& [name, paint, hidden] : cases) {
        // Assigned in place, so the painter goes on drawing into the same list. The transform is
        // set anew as well, since the turned case changes it.
        list = Blank();
        painter.state.transform = Affine::From(Vec2(256), 0, Vec2(1));
        painter.FillRect(kView, kTranslucent);
        paint(painter);
        ASSERT_FALSE(list.batches.empty()) << name;
        EXPECT_EQ(list.batches[0].hidden, hidden) << name;
        // Nothing is drawn over the last batch, so it must never be hidden.
        EXPECT_TRUE(list.batches.back().hidden.Empty()) << name;
    }
}

// A window of another shape than the canvas shows it in its middle. What washes over the whole canvas, as a dim layer
// does, washes over the window beside it too; nothing else reaches past the canvas.
TEST_F(PainterTest, APlainColourOverTheWholeCanvasFillsTheWindowBesideIt) {
    // Half as wide as the view: it takes the pixel columns 128 to 383, and the window shows beside
    // it on both sides.
    const Rect canvas{{-128, -256}, {128, 256}};
    const struct {
        const char* name;
        std::function<void(Painter&)> paint;
        bool beside;
    } cases[] = {
        {"the whole canvas", [&](Painter& p) { p.FillRect(canvas.Grown(10), kTranslucent); }, true},
        {"a part of it", [&](Painter& p) { p.FillRect(canvas.Grown(-10), kTranslucent); }, false},
        {"within a clip",
         [&](Painter& p) {
             // The fill is as large as the canvas, but the clip lets only a part through, so it
             // must not spread.
             p.ClipTo(canvas.Grown(-10));
             p.FillRect(canvas, kTranslucent);
         },
         false},
        {"a picture", [&](Painter& p) { p.DrawSprite(Sprite::Get("ui/knit_tile"), canvas, Color::White()); }, false},
    };
    for (const auto& [name, paint, beside] : cases) {
        const Bitmap picture = Renderer::Capture(kView, kPixels, Color::Clear(), [&](Painter& p) {
            p.ClipTo(canvas);
            // Takes the clip just set, so ClipTo has to come first.
            p.SetCanvas(p.state.clip);
            paint(p);
        });
        EXPECT_NE(picture.At(256, 256), Color32()) << name;
        // Columns 20 and 500 lie left and right of the canvas; the point checked before them is
        // its middle, which every case paints.
        EXPECT_EQ(picture.At(20, 256) != Color32(), beside) << name;
        EXPECT_EQ(picture.At(500, 100) != Color32(), beside) << name;
    }
}

}  // namespace
