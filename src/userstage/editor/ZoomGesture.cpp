/*
 * Sorts this frame's input over a node into a two-finger pinch, a two-finger pan, or plain zoom
 * and pan for any other number of touches.
 */
#include "userstage/editor/ZoomGesture.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kPinchDegrees = 100;
constexpr float kLeastMovement = 1e-15f;

bool AreOpposed(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // A finger at rest has no direction, so two touches with one still count as a pan.
    if (lengths < kLeastMovement) return false;
    // Rounding can push the cosine past 1, where acos gives NaN, hence the clamp. Movements of
    // (1,0) and (-1,0) are 180 degrees apart and pinch; (1,0) and (0,1) are 90 apart and pan.
    return Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f))) > kPinchDegrees;
}

}  // namespace

std::optional<ZoomGesture> ZoomGesture::Over(const Node* area) {
    const auto gesture = Input::Gesture();
    if (!gesture || !EventSystem::Enabled()) return std::nullopt;
    if (const Node* hit = EventSystem::Hit(gesture->center); !hit || !hit->IsWithin(area)) return std::nullopt;

    const auto& touches = Input::Touches();
    if (touches.size() != 2) return {{.wheelZoom = gesture->zoom, .pan = gesture->pan, .center = gesture->center}};
    if (AreOpposed(touches[0].delta, touches[1].delta)) return {{.isPinch = true, .spread = gesture->spread}};
    return {{.pan = gesture->pan}};
}
