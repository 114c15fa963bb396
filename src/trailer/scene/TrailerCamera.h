// Pans and zooms the camera of the trailer's scene, and keeps its view on the background.
#pragma once

#include "engine/widgets/Camera.h"

class TrailerCamera : public Camera {
public:
    static constexpr float kMinZoomFactor = 8;
    static constexpr float kMaxZoomFactor = 40;

    // As far out as it goes.
    void ResetSize();
    // The tap effect grows and shrinks with the view.
    void SetCameraSize(float size);

    // The point that is under the pointer stays there until the drag ends.
    void StartDrag(Vec2 canvasPoint) { cameraDragStart = CanvasToWorld(canvasPoint); }
    void EndDrag() { cameraDragStart.reset(); }

    // Follows this frame's drag, pinch and wheel.
    void FollowInput();
    void CameraClamp();

private:
    void CameraZoom(float change);

    std::optional<Vec2> cameraDragStart;
};
