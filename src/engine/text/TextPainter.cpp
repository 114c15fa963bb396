/*
 * Draws a text as one textured rectangle, reusing the last picture while layout, ink and scale
 * stay the same. Paint drops what is too small, transparent or out of view, lets ChooseScale pick
 * the raster scale, asks the atlas for a picture if the held one no longer matches, and draws it
 * under a transform that it puts back afterwards.
 */
#include "engine/text/TextPainter.h"

#include "engine/graphics/Painter.h"
#include "engine/text/TextAtlas.h"

namespace {

constexpr int kFramesToSettle = 3;
constexpr float kSameScale = 1e-4f;
constexpr float kMostEnlarged = 1.35f;  // before a stretched picture looks soft
constexpr float kMostReduced = 0.5f;    // before it looks rough
constexpr float kLargestFontPixels = 512;
constexpr float kSmallestFontPixels = 1;

bool AreAlike(float a, float b) {
    return std::abs(a - b) <= kSameScale * a;
}

bool IsUpright(const Affine& transform) {
    return transform.x.y == 0 && transform.y.x == 0;
}

}  // namespace

void TextPainter::Paint(Painter& painter, const std::shared_ptr<const TextLayout>& layout, Vec2 topLeft,
                        const TextInk& ink, float alpha) {
    const Rect box{topLeft - Vec2(0, layout->Size().y), topLeft + Vec2(layout->Size().x, 0)};
    const float wanted = painter.PixelsPerUnit();
    if (wanted * layout->FontSize() < kSmallestFontPixels || alpha <= 0) return;
    if (!painter.CanSee(box.Grown(layout->FontSize() + ink.outline))) return;

    const float scale = std::min(ChooseScale(painter, wanted), kLargestFontPixels / layout->FontSize());
    if (!picture || picture->layout != layout || picture->pixelsPerUnit != scale || picture->ink != ink ||
        picture->IsLost()) {
        picture = TextAtlas::Get(layout, scale, ink);
    }

    const Affine outer = painter.state.transform;
    Affine& transform = painter.state.transform;
    transform = outer * Affine::From(topLeft, 0, Vec2(1 / scale));
    // Rounding suits only a picture shown pixel for pixel; a stretched or turned one would jump as
    // it moves.
    if (AreAlike(scale, wanted) && IsUpright(transform)) transform.origin = glm::round(transform.origin);
    painter.DrawTexture(picture->page.lock(), picture->pixels, picture->uv, Color::White().WithAlpha(alpha));
    transform = outer;
}

float TextPainter::ChooseScale(const Painter& painter, float wanted) {
    if (painter.IsStill()) return wanted;
    if (AreAlike(wanted, lastScale)) {
        steadyFrames = std::min(steadyFrames + 1, kFramesToSettle);
    } else {
        steadyFrames = 0;
        lastScale = wanted;
    }
    // Returns the stored scale, not the wanted one, so that drift within the tolerance doesn't
    // fail Paint's exact comparison and fetch another picture.
    if (steadyFrames == kFramesToSettle) return lastScale;

    const float stretch = picture ? wanted / picture->pixelsPerUnit : 0;
    if (stretch >= kMostReduced && stretch <= kMostEnlarged) return picture->pixelsPerUnit;
    const float resting = painter.RestingPixelsPerUnit();
    // Doubles the resting scale until the stretch is bearable: resting 2 and wanted 5 give 4,
    // stretched by 1.25.
    return resting * std::exp2(std::max(std::ceil(std::log2(wanted / (resting * kMostEnlarged))), 0.f));
}
