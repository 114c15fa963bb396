/*
 * Turns touches into cells and keeps the picture's size and position within bounds. LayOut has to
 * measure the space before SetCanvas fits a picture into it. After that, one finger raises the
 * stroke and release events, while OnUpdate zooms and pans. The two share isZoom, isMove and the
 * pending timer, which keep a gesture from drawing.
 */
#include "userstage/editor/CanvasView.h"

#include "data/UserStageRules.h"
#include "engine/input/Input.h"
#include "engine/time/Timers.h"
#include "userstage/editor/ZoomGesture.h"

REGISTER_COMPONENT(CanvasView);

namespace {

constexpr Vec2 kMargins{60, 68 + 150};  // the top bar, and the tools with room to spare
constexpr float pixelSize = 32;         // a cell's size at zoom 1
constexpr float kPinchGain = 4;
constexpr float kSmallestCanvasZoom = 2;
constexpr double kSecondFingerSeconds = 0.1;

}  // namespace

void CanvasView::LayOut(float adBannerSize) {
    const Vec2 free = node->Size() - kMargins - Vec2(0, adBannerSize);
    // Free space of 1000 by 1600 gives a square of 1000 when zoomed out, and 1000 by 1600 when
    // zoomed in.
    minRect = Vec2(std::min(free.x, free.y));
    maxRect = {minRect.x, std::max(free.x, free.y)};
    editArea->SetY(-adBannerSize / 2);
    editArea->SetSize(minRect);
}

void CanvasView::SetCanvas(const Bitmap& cells) {
    side = cells.Width();
    renderGrid->cellCount = side;
    renderSketch->texture = Texture::Create(cells, Filter::Point);
    Zoom(0);
    MoveTo(Vec2(0));
}

void CanvasView::OnPointerDown(const PointerEvent& event) {
    isStroking = false;
    downDrawDispos.Cancel();
    if (!drawsStrokes || !TakesOneFinger()) return;
    pointDownPos = event.position;
    // A single press waits, in case a second finger makes it a gesture; a repeated tap draws at
    // once.
    if (event.clickCount > 1) {
        StartStroke(pointDownPos);
    } else {
        downDrawDispos = Timers::After(this, kSecondFingerSeconds, [this] { StartStroke(pointDownPos); });
    }
}

void CanvasView::OnDrag(const PointerEvent& event) {
    if (!drawsStrokes || !TakesOneFinger()) return;
    if (!isStroking) {
        StartStroke(event.position);  // it began beside the canvas
    } else if (CanDrawAt(event.position)) {
        onStrokeMove.Raise(CellAt(prevEditorPos), CellAt(event.position));
    }
    // Followed outside the canvas too, so that the line comes back in from where the finger really
    // was.
    prevEditorPos = event.position;
}

void CanvasView::OnPointerUp(const PointerEvent& event) {
    // A tap shorter than the delay is still waiting here, and would otherwise leave no mark.
    StartPendingStroke();
    if (!drawsStrokes && TakesOneFinger() && CanDrawAt(event.position)) onRelease.Raise(CellAt(event.position));
}

bool CanvasView::TakesOneFinger() const {
    // isMove holds until no finger is left, so the last finger of a two-finger pan does not draw.
    return !isZoom && !isMove && Input::TouchCount() <= 1;
}

void CanvasView::StartPendingStroke() {
    if (!downDrawDispos.Active()) return;
    downDrawDispos.Cancel();
    StartStroke(pointDownPos);
}

void CanvasView::StartStroke(Vec2 point) {
    downDrawDispos.Cancel();
    if (!TakesOneFinger() || !CanDrawAt(point)) return;
    isStroking = true;
    prevEditorPos = point;
    onStrokeStart.Raise(CellAt(point));
}

Vec2i CanvasView::CellAt(Vec2 point) const {
    // The local origin is the picture's middle, so half the size is added to count from the
    // corner. With 16 cells over 800, a local x of -375 becomes 25, which is in cell 0.
    const Vec2 fromCorner = renderSketch->node->WorldToLocal(point) + currentSize / 2;
    return Vec2i(fromCorner / (currentSize / static_cast<float>(side)));
}

bool CanvasView::IsValid(Vec2i cell) const {
    return cell.x >= 0 && cell.x < side && cell.y >= 0 && cell.y < side;
}

bool CanvasView::CanDrawAt(Vec2 point) const {
    return side > 0 && editArea->WorldRect().Contains(point) && IsValid(CellAt(point));
}

void CanvasView::OnUpdate() {
    const bool twoFingers = Input::TouchCount() == 2;
    if (Input::TouchCount() == 0) isMove = false;
    if (!twoFingers) isZoom = false;

    const auto gesture = ZoomGesture::Over(node);
    if (!gesture || side == 0) return;
    if (twoFingers) (gesture->isPinch ? isZoom : isMove) = true;
    downDrawDispos.Cancel();

    const float before = currentSize;
    const float perfectSize = static_cast<float>(side) * pixelSize;
    // The spread counts in proportion to the zoom: 16 cells shown at 1024 are at zoom 2, so a
    // spread of 10 adds 80.
    Zoom(before * gesture->wheelZoom + gesture->spread * before / perfectSize * kPinchGain);

    Vec2 position = renderSketch->node->Position() + gesture->pan;
    if (gesture->wheelZoom != 1) {
        // The cell under the mouse stays there.
        const Vec2 mouse = editArea->WorldToLocal(gesture->center);
        // With the mouse at 100, the picture at 20 and the size doubled, it moves to -60. The
        // ratio uses the clamped size, so nothing shifts at the zoom limit.
        position = mouse + (position - mouse) * (currentSize / before);
    }
    MoveTo(position);
}

void CanvasView::Zoom(float size) {
    const float minSize = minRect.x;
    const float timesSmallest = static_cast<float>(side) / static_cast<float>(UserStageRules::canvasSizes.front());
    // The limit grows with the number of cells, so a cell can get equally large on a fine canvas.
    // It is kept from falling below minSize, as clamp requires.
    const float maxSize = std::max(minSize, maxRect.y * timesSmallest * kSmallestCanvasZoom);
    currentSize = std::clamp(size, minSize, maxSize);
    renderSketch->node->SetSize(Vec2(currentSize));
    editArea->SetSize(Lerp(minRect, maxRect, InverseLerp(minSize, maxSize, currentSize)));
}

void CanvasView::MoveTo(Vec2 position) {
    // Half of what sticks out: 1600 in an area 1000 wide may move 300 either way. A picture no
    // larger than the area stays centred.
    const Vec2 reach = glm::max(Vec2(0), (currentSize - editArea->Size()) / 2.f);
    renderSketch->node->SetPosition(glm::clamp(position, -reach, reach));
}
