#include "trailer/scene/TrailerCamera.h"

#include "engine/input/EventSystem.h"
#include "engine/time/Time.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(TrailerCamera);

namespace {

constexpr float kClampZoomOffset = 2;  // it springs back this far from either limit
constexpr float kSpringSpeed = 2;
constexpr float kSizePerNotch = 2;
constexpr float kSizePerSpread = 0.05f;
constexpr Rect kBounds{{-37, -43}, {37, 30}};

}  // namespace

void TrailerCamera::ResetSize() {
    SetCameraSize(kMaxZoomFactor);
    CameraClamp();
}

void TrailerCamera::SetCameraSize(float size) {
    constexpr float kTapEffectSize = 5.12f;  // the size of view at which the tap effect has its own scale
    orthographicSize = size;
    const float scale = size / kTapEffectSize;
    SystemUI::SetTouchFXScale(scale, scale, scale);
}

void TrailerCamera::FollowInput() {
    const std::optional<TwoFingerGesture> gesture = Input::Gesture();
    if (gesture && !EventSystem::Hit(gesture->center)) {
        EndDrag();
        const Vec2 held = CanvasToWorld(gesture->center - gesture->pan);
        const float pinch = gesture->spread / (Aspect() * 2) * kSizePerSpread;
        CameraZoom(Input::Wheel() != 0 ? -Input::Wheel() * kSizePerNotch : -pinch);
        position += held - CanvasToWorld(gesture->center);
    } else {
        CameraZoom(0);
        if (cameraDragStart) position += *cameraDragStart - CanvasToWorld(Input::PointerPosition());
    }
    CameraClamp();
}

void TrailerCamera::CameraZoom(float change) {
    constexpr float kAtRest = 0.01f;
    const float size = std::clamp(orthographicSize + change, kMinZoomFactor, kMaxZoomFactor);
    const float resting = std::clamp(size, kMinZoomFactor + kClampZoomOffset, kMaxZoomFactor - kClampZoomOffset);
    const float next = std::abs(size - resting) < kAtRest ? resting : Lerp(size, resting, kSpringSpeed * Time::Delta());
    if (next != orthographicSize) SetCameraSize(next);
}

void TrailerCamera::CameraClamp() {
    // The top-left corner first, then the bottom-right: a view larger than the box lines up with its bottom or right.
    const Vec2 half = View().Size() * 0.5f;
    position.x = std::max(position.x, kBounds.min.x + half.x);
    position.y = std::min(position.y, kBounds.max.y - half.y);
    position.x = std::min(position.x, kBounds.max.x - half.x);
    position.y = std::max(position.y, kBounds.min.y + half.y);
}
