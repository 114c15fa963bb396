/*
 * Keeps a scale and a pivot for the photo, and clamps both after each change so that Block can
 * turn them into a square of pixels.
 */
#include "userstage/photo/PhotoCrop.h"

PhotoCrop::PhotoCrop(Vec2i photoSize, float frameSide, int mapSize)
    : photoSize(photoSize), frameSide(frameSide), mapSize(mapSize) {
    Clipping();
}

void PhotoCrop::SetMapSize(int cells) {
    mapSize = cells;
    Clipping();
}

void PhotoCrop::Zoom(float factor) {
    scale *= factor;
    Clipping();
}

void PhotoCrop::Drag(Vec2 delta) {
    pivot -= delta / (photoSize * scale);
    Clipping();
}

void PhotoCrop::Clipping() {
    // A 1000 by 500 photo with a frame of 400 and 50 cells may scale from 0.8 to 8. At 0.8 the
    // pivot's x stays within 0.25 to 0.75 and its y at 0.5.
    scale = std::max(scale, frameSide / std::min(photoSize.x, photoSize.y));
    scale = std::min(scale, frameSide / static_cast<float>(mapSize));
    const Vec2 halfFrame = glm::min(Vec2(0.5f), frameSide / 2 / (photoSize * scale));
    pivot = glm::clamp(pivot, halfFrame, 1.f - halfFrame);
}

PixelRect PhotoCrop::Block() const {
    const Vec2i pixels(photoSize);
    const int side = std::min({CeilToInt(frameSide / scale), pixels.x, pixels.y});
    const Vec2i origin = glm::clamp(Vec2i(pivot * photoSize - frameSide / 2 / scale), Vec2i(0), pixels - side);
    return {origin.x, origin.y, side, side};
}
