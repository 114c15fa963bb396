/*
 * Draws a grid of colours as one tinted stitch sprite per cell. The picture and its stage number
 * are kept by SetPicture, and Paint works out the layout and the backdrop afresh on each call, so
 * a new size needs no rebuilding.
 */
#include "board/KnitPicture.h"

#include "board/model/Backdrop.h"
#include "board/view/Wool.h"
#include "engine/graphics/Painter.h"

REGISTER_COMPONENT(KnitPicture);

void KnitPicture::Configure(Attributes& attributes) {
    material = Material::Knit();
    Graphic::Configure(attributes);
    attributes.Read("background", background);
}

void KnitPicture::SetPicture(const FrameData& frameData, int stageTotalIdx) {
    SetPicture(frameData.ToColorGrid(), stageTotalIdx);
}

void KnitPicture::SetPicture(ColorGrid colors, int stageTotalIdx) {
    cells = std::move(colors);
    stage = stageTotalIdx;
}

void KnitPicture::Paint(Painter& painter) {
    // Without this return, a picture with no cells would divide by a zero count below.
    if (cells.cells.empty()) return;
    const Sprite stitch = Sprite::Get("ui/stitch");
    const Backdrop backdrop = Backdrop::OfStage(stage, cells.height);
    const Vec2 count(cells.width, cells.height);
    const Rect area = FittedRect(count);
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            if (!background && cells.At(x, y).a == 0) continue;
            // Both corners come from whole cell numbers, so neighbouring stitches share the same
            // edge and leave no gaps.
            const Rect cell{area.At(Vec2(x, y) / count), area.At(Vec2(x + 1, y + 1) / count)};
            painter.DrawSprite(stitch, cell, Wool(backdrop.Behind(cells.At(x, y), y)) * color);
        }
    }
}
