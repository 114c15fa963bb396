// The camera over the board, with the limits that a picture sets to its size and position.
#pragma once

#include "engine/widgets/Camera.h"

class BoardCamera : public Camera {
public:
    static constexpr int kClosestCells = 4;  // from the middle of the view to its side, at the closest zoom

    float blockAspectRatio() const { return 1 / Aspect(); }
    float WorldPerCanvasUnit() const { return 2 * orthographicSize / node->Size().y; }
    // How far from a line's cell a press still picks it: more, the farther the view is zoomed out.
    float PickRadius() const;

    // At its largest size the view just holds the picture; the backdrop fills the rest.
    void PositionCalculation(Vec2i cells);

    // Where the lower limit exceeds the largest size, it wins.
    void SetCameraSize(float value, int limitPixelCount = kClosestCells);
    void CameraSizeChange(float value, int limitPixelCount = kClosestCells);
    void ShowWholePicture() { SetCameraSize(orthographicSizeMax); }
    void ZoomAbout(Vec2 canvasPoint, float factor);
    void Move(Vec2 worldOffset);
    void CameraClaping();

    float orthographicSizeMax = 1;
    float orthographicSizeMin = 1;  // not a limit: the automatic zooms take their speed from it

    Subscription autoCameraSize;  // an automatic zoom, which a press on the board cancels

private:
    float SizeShowing(int cellsToSide) const;
};
