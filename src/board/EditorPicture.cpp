#include "board/EditorPicture.h"

#include "board/GamePlayInfo.h"
#include "board/view/BoardPainter.h"
#include "engine/graphics/Renderer.h"
#include "engine/time/Timers.h"

namespace {

// Twice the board's size on the screen, so that it stays sharp in a large window.
constexpr Vec2i kPixels{1072, 1088};

Sprite Render(const FrameData& frameData, bool stageView) {
    BoardModel model;
    model.NodeSetting(frameData, {Backdrop::ColorSet::Blue, frameData.height}, !stageView);

    const Vec2 worldPerPixel = model.SizeWorld() / Vec2(kPixels);
    const Rect view = Rect::Around(Vec2(0), Vec2(kPixels) * std::max(worldPerPixel.x, worldPerPixel.y));
    const TexturePtr texture = Texture::Create(Renderer::Capture(view, kPixels, Color::Clear(), [&](Painter& painter) {
        BoardPainter picture(model, painter);
        picture.PaintCells();
        if (stageView) picture.PaintSolutions();
    }));
    return {texture, texture->Pixels().Area(), "", {.pixelsPerUnit = 2}};
}

}  // namespace

void EditorPicture::PictureSetting(const FrameData& frameData, bool stageView, std::function<void(Sprite)> callBack) {
    Dispose_Picture();
    GamePlayInfo::GameMode = OneMessage::Make;
    disposPicture = Timers::AtFrameEnd(nullptr, [=] { Call(callBack, Render(frameData, stageView)); });
}
