// Draws one text frame after frame. At rest the text is rasterised at its real pixel size; while its scale changes, a
// picture of a fixed size is stretched instead. Equal texts share a picture, and pictures share textures.
#pragma once

#include <memory>

#include "engine/text/TextLayout.h"

class Painter;
struct TextPicture;

class TextPainter {
public:
    void Paint(Painter& painter, const std::shared_ptr<const TextLayout>& layout, Vec2 topLeft, const TextInk& ink,
               float alpha);

private:
    float ChooseScale(const Painter& painter, float wanted);

    std::shared_ptr<const TextPicture> picture;
    float lastScale = 0;
    int steadyFrames = 0;
};
