/*
 * Turns a drag into single-cell steps of the drawing cursor. DragJoystic reduces the knob's
 * position to one of four directions and queues it, and OnUpdate takes a step whenever no glide is
 * running and a line is held. Each step goes through the same Drawing::Drag as a finger would. The
 * glide then paces the walk, since the next step waits for its end.
 */
#include "board/input/BoardStick.h"

#include "board/Board.h"

REGISTER_COMPONENT(BoardStick);

namespace {

constexpr float kKnobReach = 40;
constexpr float kDeadZone = 30;
constexpr size_t kMostQueuedMoves = 6;
constexpr float kGlideSeconds = 0.2f;

// Within the dead zone there is no direction. Beyond it the longer axis wins, and a tie goes to
// the vertical: (35, 10) is right, (30, 30) is up.
Coordinate DirectionOf(Vec2 knob) {
    if (glm::length(knob) <= kDeadZone) return {};
    if (std::abs(knob.x) > std::abs(knob.y)) return {knob.x > 0 ? 1 : -1, 0};
    return {0, knob.y > 0 ? 1 : -1};
}

}  // namespace

void BoardStick::OnLoad() {
    board = node->GetInParents<Board>();
}

void BoardStick::Tap(Vec2 worldPos) {
    Drawing& drawing = board->CurrentDrawing();
    const Coordinate cell = drawing.NearbyCoordinate(worldPos);
    const PixelNode* pixel = board->model.Pixel(cell);
    const DragInfo& drag = board->dragInfo;
    if (!pixel && !drag.isOnAutoDraw) return;

    // Tapping the selected line again lets it go, but only while the cursor stands on an end
    // point.
    const bool deselects = pixel && drag.nowPixel && drag.nowPixel->IsPoint() && pixel->lineNode == drag.nowNode;
    if (deselects) {
        drawing.UpTouch();
    } else {
        drawing.DownTouch(board->model.CoordinateToPosition(cell), 0);
    }
}

void BoardStick::BeginDragJoystic(Vec2 canvasPoint) {
    inputStack.clear();
    joystic->SetActive(board->dragInfo.nowNode != nullptr);
    joystic->SetWorldPosition(canvasPoint);
    cock->SetPosition(Vec2(0));
}

void BoardStick::DragJoystic(Vec2 delta) {
    DragInfo& drag = board->dragInfo;
    // Holds the knob within a circle of radius 40: from (30, 0), a delta of (20, 0) gives (40, 0),
    // not (50, 0).
    drag.VJPos = MoveTowards(Vec2(0), drag.VJPos + delta, kKnobReach);
    drag.dragDir = DirectionOf(drag.VJPos);
    cock->SetPosition(drag.VJPos);

    if (drag.dragDir == Coordinate() || inputStack.size() >= kMostQueuedMoves) return;
    // Only a change of direction is queued, so holding the stick still adds nothing.
    if (inputStack.empty() || inputStack.back() != drag.dragDir) inputStack.push_back(drag.dragDir);
}

void BoardStick::EndDrag() {
    joystic->SetActive(false);
    inputStack.clear();
}

void BoardStick::OnUpdate() {
    if (!inputStack.empty() && !IsGliding() && board->dragInfo.nowNode) CursorMove();
}

// The last move stays queued, so a held stick goes on; a turn waits until its way is free.
void BoardStick::CursorMove() {
    const Coordinate from = board->dragInfo.cursorCoor;
    // With right and then up queued, the cursor keeps going right until the cell above it is free.
    // If right is blocked, it is dropped even when up is blocked too.
    if (inputStack.size() > 1 && (!IsBlocked(from + inputStack[1]) || IsBlocked(from + inputStack[0]))) {
        inputStack.pop_front();
    }
    const Coordinate to = from + inputStack.front();
    if (IsBlocked(to)) return;

    const BoardModel& model = board->model;
    board->CurrentDrawing().Drag(model.CoordinateToPosition(to));
    // Drag may refuse the step or let go of the line, so the glide starts only if the cursor
    // really arrived.
    if (board->dragInfo.nowNode && board->dragInfo.cursorCoor == to) {
        glide = Start(MoveCursor(model.CoordinateToPosition(from), model.CoordinateToPosition(to)));
    }
}

// Cells off the grid, of no line or already done block the way. So does another line's end point,
// unless a path is being drawn that may join any end.
bool BoardStick::IsBlocked(Coordinate cell) const {
    const PixelNode* pixel = board->model.Pixel(cell);
    if (!pixel || pixel->IsSuccess()) return true;
    const bool anyEndMayDo = board->dragInfo.nowDraw != nullptr;
    return pixel->IsPoint() && pixel->lineNode != board->dragInfo.nowNode && !anyEndMayDo;
}

Routine BoardStick::MoveCursor(Vec2 from, Vec2 to) {
    co_await Animate(kGlideSeconds, [&](float t) { board->markers.cursorPosition = Lerp(from, to, t); });
}
