/*
 * Moves a content node within its parent. Drag events place the content straight from the finger,
 * while the wheel only stores a distance in wheelLeft, which OnLateUpdate spends as it also runs
 * down the velocity and springs the content back. During a drag the late update measures the
 * velocity that goes on after release. Limits() gives the range these steps keep to, and the
 * change event is raised from the late update, so several moves in one frame are reported
 * together.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kAcrossRatio = 2;  // a drag that goes this much further across the view is left to a pager
constexpr float kRubberStiffness = 0.55f;
constexpr float kSpringRate = 18;        // per second; of the return from beyond an end
constexpr float kWheelRate = 20;         // per second; of the glide after a notch
constexpr float kVelocityTracking = 20;  // per second; how fast the velocity follows the finger
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.1f;

// How far the content follows a finger that has pulled it that far beyond its end.
float Rubber(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // The result nears viewLength but stays below it. In a view of 550, a pull of 100 gives 550 *
    // (1 - 1 / 1.1) = 50, and a pull of 1000 gives 550 * (1 - 1 / 2) = 275.
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewLength + 1)), pull);
}

// The search starts at the parent, so the view does not find itself, and skips components that are
// not running.
bool HasDragHandlerAbove(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            if (component->Running() && dynamic_cast<IDragHandler*>(component.get())) return true;
        }
    }
    return false;
}

// Along a scrolling axis both anchors meet at the left or top edge; across it they span the
// parent. For vertical scrolling that is pivot (0.5, 1) and anchors (0, 1) to (1, 1).
void PinToStart(Node& content, Axes scrolls) {
    content.SetPivot({scrolls.x ? 0 : 0.5f, scrolls.y ? 1 : 0.5f});
    content.SetAnchors({0, scrolls.y ? 1 : 0}, {scrolls.x ? 0 : 1, 1});
}

}  // namespace

void ScrollView::Configure(Attributes& attributes) {
    scrolls.ReadDirections(attributes, "direction");
    attributes.Read(
        "movement", movement,
        {{"elastic", Movement::Elastic}, {"clamped", Movement::Clamped}, {"unrestricted", Movement::Unrestricted}});
    attributes.Read("inertia", inertia);
    attributes.Read("decelerationRate", decelerationRate);
    attributes.Read("wheelStep", wheelStep);
}

void ScrollView::OnLoad() {
    Node* first = boundContent ? boundContent.Get() : node->AddChild("content");
    const Vec2 centre(0.5f);
    // Centred anchors with no size are taken as content that nobody has placed; any other layout
    // is kept.
    if (first->AnchorMin() == centre && first->AnchorMax() == centre && first->SizeDelta() == Vec2(0)) {
        PinToStart(*first, scrolls);
    }
    SetContent(first);
}

// Dropping the drag makes later events of that finger fall through OnDrag and OnEndDrag, so
// onEndDrag is not raised for it.
void ScrollView::OnDisable() {
    drag.reset();
    StopMovement();
}

void ScrollView::SetContent(Node* newContent) {
    content = newContent;
    Viewport()->clips = true;
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport()->LocalRect();
    const Vec2 pivot = content->Pivot();
    const Vec2 anchor = view.At(glm::mix(content->AnchorMin(), content->AnchorMax(), pivot));
    // Content shorter than the view counts as filling it, which leaves one allowed position
    // instead of a reversed range. Content 1000 long in a view of 300, with pivot and anchors at
    // the top, may lie from 0 to 700.
    const Vec2 covered = glm::max(content->Size() * glm::abs(content->Scale()), view.Size());
    const Vec2 highest = view.min - anchor + covered * pivot;
    return {highest - (covered - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    Vec2 normalized(0);
    for (int axis : {0, 1}) {
        const float range = limits.Size()[axis];
        // With next to nothing to scroll the result stays 0, and no division by a tiny range takes
        // place.
        if (range > kRestDistance) normalized[axis] = (limits.max[axis] - content->Position()[axis]) / range;
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    const Rect limits = Limits();
    Vec2 position = content->Position();
    // Position falls as the value rises: with limits 0 to 700, value 1 gives 0 and value 0 gives
    // 700. Glide and velocity on this axis are dropped, or the next late update would carry the
    // content away again.
    position[axis] = limits.max[axis] - value * limits.Size()[axis];
    content->SetPosition(position);
    velocity[axis] = 0;
    wheelLeft[axis] = 0;
}

void ScrollView::ScrollToStart() {
    if (scrolls.x) SetNormalizedPosition(0, 0);
    if (scrolls.y) SetNormalizedPosition(1, 1);
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    content->SetPosition({scrolls.x ? position.x : content->Position().x,  //
                          scrolls.y ? position.y : content->Position().y});
}

void ScrollView::StopMovement() {
    velocity = Vec2(0);
    wheelLeft = Vec2(0);
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const int across = 1 - MainAxis();
    // In a vertical view, a drag of 10 along and 25 across exceeds 2 * 10 and goes to a handler
    // above, if there is one; 20 across is still kept.
    return scrolls[across] || travel[across] <= kAcrossRatio * travel[MainAxis()] || !HasDragHandlerAbove(*node);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!node->IsInteractable()) return;
    // OnDrag works from these starting points and not from the previous event, so the rubber's
    // damping does not pile up from one event to the next.
    drag = Drag{event.id, Viewport()->WorldToLocal(event.position), content->Position()};
    lastPosition = content->Position();
    onBeginDrag.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag || drag->finger != event.id) return;
    Vec2 position = drag->contentStart + Viewport()->WorldToLocal(event.position) - drag->pointerStart;
    if (movement != Movement::Unrestricted) {
        const Rect limits = Limits();
        const Vec2 inside = glm::clamp(position, limits.min, limits.max);
        const Vec2 pull = movement == Movement::Elastic ? position - inside : Vec2(0);
        const Vec2 view = Viewport()->Size();
        position = inside + Vec2(Rubber(pull.x, view.x), Rubber(pull.y, view.y));
    }
    SetContentAnchoredPosition(position);
    onDrag.Raise(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!drag || drag->finger != event.id) return;
    drag.reset();
    onEndDrag.Raise(event);
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    const int axis = MainAxis();
    if (wheelStep == 0 || !scrolls[axis]) return false;
    // The wheel still counts as taken here, though nothing moves.
    if (drag || !node->IsInteractable()) return true;

    const float from = content->Position()[axis];
    // What is left of earlier notches is added, so quick turns add up: two notches of 110 before
    // any glide leave 220. Clamping the target then shortens the glide to end at the limit.
    float to = from + wheelLeft[axis] + event.wheel * (axis == 0 ? wheelStep : -wheelStep);
    if (const Rect limits = Limits(); movement != Movement::Unrestricted) {
        to = std::clamp(to, limits.min[axis], limits.max[axis]);
    }
    velocity = Vec2(0);
    wheelLeft[axis] = to - from;
    return true;
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    const Vec2 position = content->Position();
    const Rect limits = Limits();
    if (!drag && !AtRest(position, limits)) {
        if (Time::Delta() <= 0) return;
        const Vec2 next(Coast(0, position.x, limits), Coast(1, position.y, limits));
        if (next != position) SetContentAnchoredPosition(next);
    } else if (drag && inertia) {
        const float seconds = Time::Delta();
        if (seconds <= 0) return;
        // At 60 frames a second the weight is 20 / 60, so the velocity goes a third of the way to
        // the latest speed and one uneven frame does not decide the throw. ReportChange moves
        // lastPosition on, so it has to come after this.
        velocity = Lerp(velocity, (position - lastPosition) / seconds, seconds * kVelocityTracking);
    }
    if (Alive()) ReportChange();
}

// Without a finger on it, the content stays where it is: nothing glides, and nothing lies beyond the limits.
bool ScrollView::AtRest(Vec2 position, const Rect& limits) const {
    for (const int axis : {0, 1}) {
        if (!scrolls[axis]) continue;
        const bool inside = position[axis] == std::clamp(position[axis], limits.min[axis], limits.max[axis]);
        const bool kept = movement == Movement::Unrestricted || inside;
        if (wheelLeft[axis] != 0 || velocity[axis] != 0 || !kept) return false;
    }
    return true;
}

float ScrollView::Coast(int axis, float position, const Rect& limits) {
    float& speed = velocity[axis];
    if (!scrolls[axis]) {
        speed = 0;
        return position;
    }
    const float seconds = Time::Delta();
    // Captures position by reference, so each call clamps the value as moved so far.
    const auto nearestInside = [&] { return std::clamp(position, limits.min[axis], limits.max[axis]); };

    float& glide = wheelLeft[axis];
    // A small remainder is spent whole, so the glide reaches exactly 0, which AtRest tests for.
    const float step = std::abs(glide) < kRestDistance ? glide : glide * Clamp01(seconds * kWheelRate);
    glide -= step;
    position += step;

    if (const float beyond = position - nearestInside(); movement == Movement::Elastic && beyond != 0) {
        // One exact step of a critically damped spring.
        const float decay = std::exp(-kSpringRate * seconds);
        // From 10 beyond the end and no speed, a step of 1/18 second gives push = 10 and left = 20
        // * 0.368 = 7.4.
        const float push = (speed + kSpringRate * beyond) * seconds;
        const float left = (beyond + push) * decay;
        speed = (speed - kSpringRate * push) * decay;
        if (std::abs(left) >= kRestDistance) return nearestInside() + left;
        speed = 0;
        return nearestInside();
    }

    // The power makes the slowing independent of the frame rate: at a rate of 0.135, a speed of
    // 1000 is 135 after a second. Below kRestSpeed it drops to 0, since the power alone would
    // never end the movement.
    speed = inertia && std::abs(speed) >= kRestSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
    position += speed * seconds;
    if (movement == Movement::Clamped && position != nearestInside()) {
        speed = 0;
        return nearestInside();
    }
    return position;
}

void ScrollView::ReportChange() {
    const Rect limits = Limits();
    const bool resized = glm::distance(limits.Size(), lastLimits.Size()) > kRestDistance;
    if (content->Position() == lastPosition && !resized) return;
    // Stored before the event, so if a listener moves the content, the next late update reports
    // that move as well.
    lastPosition = content->Position();
    lastLimits = limits;
    onValueChanged.Raise(NormalizedPosition());
}
