/*
 * Turns presses and drags into one of three actions: aiming a bomb, drawing a line or moving the
 * camera. A press chooses the bomb first, and otherwise goes to the drawing, or waits for a click
 * or drag in the Stick scheme. Gestures are polled separately through FollowGestures. The flags
 * zooming, moving and lineDrawing keep these from mixing, so that a touch which began as a pan or
 * pinch does not draw, and a drag that drew does not pan.
 */
#include "board/input/BoardPointer.h"

#include "board/Board.h"
#include "board/input/BombControl.h"
#include "engine/input/EventSystem.h"
#include "engine/time/Time.h"
#include "state/UserInfo.h"
#include "ui/TalkBox.h"
#include "ui/input/InputManager.h"

REGISTER_COMPONENT(BoardPointer);

namespace {

constexpr float kTouchMargin = 32;
constexpr float kEdgeBand = 100;  // of the board grown by that margin
constexpr float kEdgeScrollSpeed = 6;
constexpr float kPinchDegrees = 100;

bool UsesStick() {
    return UserInfo::localData.ctrlType == LocalData::ControlType::Stick;
}

// True when the angle between the two movements exceeds 100 degrees, whose cosine is about -0.17.
// For (10, 0) and (-10, 0), -100 is below -17, so it is a pinch; for (10, 0) and (0, 10), 0 is
// not. A finger at rest makes both sides zero, which counts as a pan.
bool MoveApart(Vec2 a, Vec2 b) {
    return glm::dot(a, b) < std::cos(Radians(kPinchDegrees)) * glm::length(a) * glm::length(b);
}

}  // namespace

void BoardPointer::OnLoad() {
    board = node->GetInParents<Board>();
}

Vec2 BoardPointer::ScreenToWorldPoint(Vec2 canvasPoint) const {
    return board->camera->CanvasToWorld(canvasPoint);
}

Coordinate BoardPointer::ScreenPosToIndex(Vec2 canvasPoint) const {
    return board->model.CellAt(ScreenToWorldPoint(canvasPoint));
}

void BoardPointer::OnPointerDown(const PointerEvent& event) {
    if (InputManager::touchCount() > 1) return;
    ForgetDrag();
    board->dragInfo.basePos = event.position;
    if (IsBusy()) return;

    const Coordinate cell = ScreenPosToIndex(event.position);
    // The lesson hears of the press before its own touch ban is tested, so a banned press is still
    // reported.
    Call(board->tutorial.OnPointDown, cell);
    if (board->tutorial.touchBan || board->bombControl->IsExploding()) return;
    if (board->bombControl->IsBombReady()) return board->bombControl->BeginAim(cell);

    // A press takes the camera over from an automatic size change still under way.
    board->camera->autoCameraSize.Cancel();
    // In the Stick scheme a press alone selects nothing; OnPointerClick does that once it is clear
    // that no drag took place.
    if (UsesStick()) return;
    board->CurrentDrawing().DownTouch(ScreenToWorldPoint(event.position), board->camera->PickRadius());
    objTouchGround->SetWorldPosition(event.position);
    objTouchGround->SetActive(board->markers.cursorShown);
}

void BoardPointer::OnPointerUp(const PointerEvent& event) {
    if (board->tutorial.touchBan) return;
    if (board->bombControl->IsAiming()) return board->bombControl->Release();
    board->dragInfo.basePos = event.position;
    if (!UsesStick()) board->CurrentDrawing().UpTouch();
}

void BoardPointer::OnPointerClick(const PointerEvent& event) {
    if (!UsesStick() || board->dragInfo.dragFlag || IsBusy() || board->tutorial.touchBan) return;
    if (!board->bombControl->IsExploding()) stick->Tap(ScreenToWorldPoint(event.position));
}

void BoardPointer::OnBeginDrag(const PointerEvent& event) {
    if (board->tutorial.dragBan) return;
    board->dragInfo.basePos = event.position;
    board->dragInfo.VJPos = Vec2(0);
    // While busy, dragFlag stays unset, so ScrollAtEdge does not scroll for this drag.
    if (IsBusy()) return;
    board->dragInfo.dragFlag = true;
    if (UsesStick()) stick->BeginDragJoystic(event.position);
}

void BoardPointer::OnDrag(const PointerEvent& event) {
    if (board->tutorial.dragBan) return;
    if (board->bombControl->IsAiming()) return board->bombControl->Aim(ScreenPosToIndex(event.position));

    // With a line in hand the drag draws. Without one it pans, unless this drag has already drawn:
    // letting go of the line halfway must not set the picture moving.
    if (board->dragInfo.nowNode) {
        if (zooming || moving) return;
        lineDrawing = true;
        if (UsesStick()) return stick->DragJoystic(event.delta);
        objTouchGround->SetWorldPosition(event.position);
        board->CurrentDrawing().Drag(ScreenToWorldPoint(event.position));
    } else if (!lineDrawing && InputManager::touchCount() <= 1) {
        moving = true;
        // The camera moves against the pointer, so the picture follows the finger.
        board->camera->Move(-event.delta * board->camera->WorldPerCanvasUnit());
    }
}

void BoardPointer::OnEndDrag(const PointerEvent&) {
    if (!board->tutorial.dragBan && !UsesStick()) board->EndDrawWork();
    ForgetDrag();
}

void BoardPointer::ForgetDrag() {
    lineDrawing = false;
    board->dragInfo.EndDrag();
    stick->EndDrag();
}

void BoardPointer::OnDisable() {
    // The board may already be going away when this component is disabled, and then nothing of it
    // may be touched.
    if (!board->Alive()) return;
    ForgetDrag();
    zooming = moving = false;
    objTouchGround->SetActive(false);
    board->bombControl->BombInit();
    board->EndDrawWork();
}

void BoardPointer::OnUpdate() {
    ScrollAtEdge();
    // The flags fall only when no touch is left, so the finger that remains after a pinch cannot
    // start drawing.
    if (InputManager::touchCount() == 0) zooming = moving = false;
    if (!board->markers.cursorShown) objTouchGround->SetActive(false);
}

void BoardPointer::FollowGestures() {
    const auto gesture = Input::Gesture();
    if (!gesture || !board->model.currentData || !IsOverBoard(gesture->center)) return;
    Input::TouchCount() == 2 ? FollowTwoFingers(*gesture) : FollowMouse(*gesture);
}

// Nothing lies over the board there but a lesson's backdrop, which takes presses and lets gestures through.
bool BoardPointer::IsOverBoard(Vec2 canvasPoint) const {
    if (!node->WorldRect().Contains(canvasPoint)) return false;
    const Node* hit = EventSystem::Hit(canvasPoint);
    return hit && (hit->IsWithin(board->node) || TalkBox::IsBackdrop(hit));
}

void BoardPointer::FollowTwoFingers(const TwoFingerGesture& gesture) {
    // A second finger gives up the line and the aim that the first one may have begun.
    board->EndDrawWork();
    board->bombControl->BombInit();

    BoardCamera& camera = *board->camera;
    if (MoveApart(Input::Touches()[0].delta, Input::Touches()[1].delta)) {
        zooming = true;
        // The sign is turned because a wider spread must make the camera's view smaller, which
        // enlarges the picture.
        camera.CameraSizeChange(-gesture.spread * camera.WorldPerCanvasUnit());
    } else {
        moving = true;
        camera.Move(-gesture.pan * camera.WorldPerCanvasUnit());
    }
}

void BoardPointer::FollowMouse(const TwoFingerGesture& gesture) {
    BoardCamera& camera = *board->camera;
    camera.ZoomAbout(gesture.center, gesture.zoom);
    camera.Move(-gesture.pan * camera.WorldPerCanvasUnit());
}

void BoardPointer::ScrollAtEdge() {
    DragInfo& drag = board->dragInfo;
    const bool aiming = board->bombControl->IsAiming();
    drag.edgeMovePos = Vec2(0);
    if (!drag.dragFlag || !(aiming || board->markers.cursorShown)) return;

    // The aimed cell or the drawing cursor decides, not the finger, which in the Stick scheme may
    // be anywhere on the board.
    const Vec2 point = aiming ? board->CellToCanvas(board->bombControl->AimedCell())
                              : board->camera->WorldToCanvas(board->markers.cursorPosition);
    // Growing by 32 - 100 = -68 shrinks the rectangle by 68 canvas units on each side; the view
    // rests while the point is inside it.
    const Rect calm = node->WorldRect().Grown(kTouchMargin - kEdgeBand);
    // The difference is zero inside the calm area, and its sign gives -1, 0 or 1 on each axis. A
    // point 10 units beyond the right side yields (1, 0), and so does one 50 units beyond: the
    // speed does not grow with distance.
    drag.edgeMovePos = glm::sign(point - glm::clamp(point, calm.min, calm.max));
    board->camera->Move(drag.edgeMovePos * Time::Delta() * kEdgeScrollSpeed);
}
