#include "board/view/BoardPainter.h"
#include "engine/graphics/Renderer.h"
#include "tests/board/TestHost.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Vec2i kPixels(320);
constexpr Color kGround{0.9f, 0.8f, 0.6f, 0.5f};

using BoardPainterTest = EngineTest;

// The cells tile the whole view, each in its own draw: where every one is opaque, they hide the ground under the board
// as one opaque picture over it would, and it is left undrawn; a translucent cell lets the ground show through.
TEST_F(BoardPainterTest, TheCellsHideTheGroundUnderTheBoardOnlyWhereEachIsOpaque) {
    for (const bool translucentCell : {false, true}) {
        BoardModel model;
        model.NodeSetting(Rows(3, 3), {Backdrop::ColorSet::Blue, 3});
        if (translucentCell) model.Look({1, 1}) = {.kind = CellLook::Kind::Knit, .color = kGround};
        const Rect view = Rect::Around(Vec2(0), model.SizeWorld() * 1.5f);  // with the backdrop around the picture
        const auto paint = [&](Painter& painter, bool withGround) {
            if (withGround) painter.FillRect(view, kGround);
            BoardPainter(model, painter).PaintCells();
        };

        DrawList list;
        list.Reset(kPixels, Color::Clear());
        const Vec2 scale = Vec2(kPixels) / view.Size();
        Painter painter(list, Affine::From(-view.min * scale, 0, scale), true);
        paint(painter, true);
        const DrawList::Batch& ground = list.batches.front();
        if (translucentCell) {
            EXPECT_TRUE(ground.hidden.Empty());
        } else {
            EXPECT_EQ(ground.hidden, ground.Touched());
        }

        const auto capture = [&](bool withGround) {
            return Renderer::Capture(view, kPixels, Color::Clear(), [&](Painter& p) { paint(p, withGround); });
        };
        EXPECT_EQ(capture(true) == capture(false), !translucentCell) << translucentCell;
    }
}

}  // namespace
