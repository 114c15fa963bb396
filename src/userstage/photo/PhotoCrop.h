#pragma once
// Where a photo lies under the square crop frame. It always covers the frame, and the frame always spans at least as
// many pixels as the map has cells.

#include "engine/graphics/Bitmap.h"

class PhotoCrop {
public:
    PhotoCrop() = default;
    PhotoCrop(Vec2i photoSize, float frameSide, int mapSize);

    float Scale() const { return scale; }  // canvas units a pixel
    Vec2 Pivot() const { return pivot; }   // the fraction of the photo at the frame's centre

    void SetMapSize(int cells);
    void Zoom(float factor);
    void Drag(Vec2 delta);

    // The pixels under the frame, which never reach past the photo.
    PixelRect Block() const;

private:
    void Clipping();

    Vec2 photoSize{1};
    float frameSide = 1;
    int mapSize = 1;
    float scale = 1;
    Vec2 pivot{0.5f};
};
