#include "board/EditorPicture.h"

#include <algorithm>

#include "board/GamePlayInfo.h"
#include "board/view/BoardPainter.h"
#include "engine/graphics/Renderer.h"
#include "engine/time/Timers.h"

namespace {

// The side of the picture's frame on the Stage set-up screen. The picture is the board alone, at its own aspect, so
// that no sliver of the backdrop shows along its edges. It is drawn at as many pixels as the window shows there, so
// that it is sharp in a large window and quick in a small one, but at no more than twice the canvas's, as the art is
// drawn at no more.
constexpr float kSide = 508;
constexpr float kMostPixelsPerUnit = 2;

Sprite Render(const FrameData& frameData, bool stageView) {
    BoardModel model;
    model.NodeSetting(frameData, {Backdrop::ColorSet::Blue, frameData.height}, !stageView);

    const float pixelsPerUnit = std::clamp(Renderer::PixelsPerUnit(), 1.f / kMostPixelsPerUnit, kMostPixelsPerUnit);
    const Vec2 world = model.SizeWorld();
    const Vec2 units = kSide * world / std::max(world.x, world.y);
    const Vec2i pixels(glm::max(glm::round(units * pixelsPerUnit), Vec2(1)));
    const Rect view = Rect::Around(Vec2(0), world);
    const TexturePtr texture = Texture::Create(Renderer::Capture(view, pixels, Color::Clear(), [&](Painter& painter) {
        BoardPainter picture(model, painter);
        picture.PaintCells();
        if (stageView) picture.PaintSolutions();
    }));
    return {texture, texture->Pixels().Area(), "", {.pixelsPerUnit = pixels.x / units.x}};
}

// Read and uploaded in frames of their own before the first picture, which takes a frame by itself.
TexturePtr BoardArt() {
    return Sprite::Get("board/pixel").GetTexture();
}

}  // namespace

void EditorPicture::PictureSetting(const FrameData& frameData, bool stageView, std::function<void(Sprite)> callBack) {
    Dispose_Picture();
    GamePlayInfo::GameMode = OneMessage::Make;
    const auto render = [=, callBack = std::move(callBack)] {
        Dispose_Picture();
        Call(callBack, Render(frameData, stageView));
    };
    if (Renderer::Prepare(BoardArt())) {
        disposPicture = Timers::AtFrameEnd(nullptr, render);
        return;
    }
    const auto whenPrepared = [=] {
        if (Renderer::Prepare(BoardArt())) render();
    };
    disposPicture = Timers::EveryFrame(nullptr, whenPrepared, Phase::EndOfFrame);
}
