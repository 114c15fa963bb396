/*
 * Keeps the view's size and position inside limits taken from the picture. PositionCalculation
 * sets those limits and comes first; changes of size then go through SetCameraSize, which ends in
 * CameraClaping, as Move does, since a new size also changes how far the view may shift.
 */
#include "board/view/BoardCamera.h"

#include "board/model/BoardModel.h"

REGISTER_COMPONENT(BoardCamera);

namespace {

constexpr float kCell = BoardModel::pixelSizeWorld;
constexpr int kNaturalCells = 5;
constexpr float kNearPickRadius = 0.253f;
constexpr float kFarPickRadius = 0.48f;

}  // namespace

void BoardCamera::PositionCalculation(Vec2i cells) {
    const float ratio = blockAspectRatio();
    // The ratio is height over width and the size is half the view's height. With ratio 2, a
    // picture of 30 by 40 cells needs max(60, 40) = 60 cells of height, so the size is 30 cells.
    orthographicSizeMax = std::max(ratio * cells.x, static_cast<float>(cells.y)) * kCell / 2;
    orthographicSizeMin = SizeShowing(kNaturalCells);
}

float BoardCamera::SizeShowing(int cellsToSide) const {
    return cellsToSide * kCell * std::max(blockAspectRatio(), 1.f);
}

float BoardCamera::PickRadius() const {
    // A small picture leaves no range to interpolate over.
    if (orthographicSizeMax <= orthographicSizeMin) return kNearPickRadius;
    return Lerp(kNearPickRadius, kFarPickRadius,
                InverseLerp(orthographicSizeMin, orthographicSizeMax, orthographicSize));
}

void BoardCamera::SetCameraSize(float value, int limitPixelCount) {
    orthographicSize = std::max(std::min(value, orthographicSizeMax), SizeShowing(limitPixelCount));
    CameraClaping();
}

void BoardCamera::CameraSizeChange(float value, int limitPixelCount) {
    SetCameraSize(orthographicSize + value, limitPixelCount);
}

void BoardCamera::ZoomAbout(Vec2 canvasPoint, float factor) {
    // Taken before the size changes; the shift afterwards brings this world point back under
    // canvasPoint, unless the clamp stops it.
    const Vec2 held = CanvasToWorld(canvasPoint);
    SetCameraSize(orthographicSize / factor);
    Move(held - CanvasToWorld(canvasPoint));
}

void BoardCamera::Move(Vec2 worldOffset) {
    position += worldOffset;
    CameraClaping();
}

void BoardCamera::CameraClaping() {
    // At the largest size or beyond, the slack is 0 and the view is pinned to the origin.
    const float slack = std::max(orthographicSizeMax - orthographicSize, 0.f);
    const Vec2 limit(slack / blockAspectRatio(), slack);
    position = glm::clamp(position, -limit, limit);
}
