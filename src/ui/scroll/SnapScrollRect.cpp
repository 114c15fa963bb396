/*
 * Pages a ScrollView by extending its drag handlers. While dragging, the sign of the summed
 * movement sets targetIndex to a neighbour of currentIndex; the release makes it current and, with
 * activeSnap, eases the content there. OnBeginDrag has to come first, since it measures the
 * content for the page limit.
 */
#include "ui/scroll/SnapScrollRect.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(SnapScrollRect);

namespace {
constexpr float kSnapSeconds = 0.5f;
constexpr float kEasePower = 5;
}  // namespace

SnapScrollRect::SnapScrollRect() {
    scrolls = {true, false};
    wheelStep = 0;
}

void SnapScrollRect::Configure(Attributes& attributes) {
    ScrollView::Configure(attributes);
    attributes.Read("activeSnap", activeSnap);
    attributes.Read("currentIndex", currentIndex);
}

void SnapScrollRect::OnLoad() {
    ScrollView::OnLoad();
    item = node->Find("item");
}

// A snap cut short still counts as done: the page it was heading for becomes the current one.
void SnapScrollRect::SnapForceStop() {
    if (!snapping.Active()) return;
    snapping.Cancel();
    currentIndex = targetIndex;
    StopMovement();
}

void SnapScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    // Content of 3000 with pages of 1000 gives a last index of 2.
    maxIndex = std::max(0, RoundToInt(Content()->Size()[MainAxis()] / PageSize()) - 1);
}

void SnapScrollRect::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    // Must come before targetIndex is chosen anew, or the new target would become current and the
    // next movement would go a page further.
    SnapForceStop();
    dragDelta += event.delta[MainAxis()];
    targetIndex = std::clamp(currentIndex + (dragDelta > 0 ? -1 : 1), 0, maxIndex);
    Call(onDragCallback, this);
}

void SnapScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    dragDelta = 0;
    currentIndex = targetIndex;
    if (activeSnap) {
        snapping.Cancel();
        snapping = Start(Snap(currentIndex));
    }
    Call(onEndDragCallback, this);
}

Routine SnapScrollRect::Snap(int index) {
    const Vec2 start = Content()->Position();
    Vec2 target = start;
    // Page 2 of size 300 puts the content at -600; the other axis keeps its position.
    target[MainAxis()] = -PageSize() * index;
    return Animate(kSnapSeconds, [=, this](float progress) {
        StopMovement();
        // Starts fast and slows down: at half the time it has covered 1 - 0.5^5, about 97% of the
        // way.
        Content()->SetPosition(Lerp(start, target, 1 - std::pow(1 - progress, kEasePower)));
    });
}
