/*
 * Plays lines on the board with the session's finger. Solve waits until the board is at rest and
 * takes the pointer, picks a line that nothing blocks, brings it into view and strokes along its
 * cells, one per frame, or uses a bomb when one is ready. The camera can move during a stroke, so
 * a cell is turned into a canvas point only just before the finger goes there.
 */
#include "tools/drive/board/BoardPlayer.h"

#include <algorithm>

#include "board/input/BombControl.h"
#include "engine/input/EventSystem.h"

namespace drive {
namespace {

constexpr float kSmallestCell = 24;  // canvas units
constexpr float kViewMargin = 80;
constexpr int kMostWheelNotches = 40;

}  // namespace

BoardPlayer::BoardPlayer(Session& session) : board(*session.See("gameImage").GetInParents<Board>()), session(session) {}

// With covered set, the board need not be reachable, but it must still be at rest. A finished
// board ends the wait at once.
void BoardPlayer::WaitForTurn(bool covered) {
    session.WaitUntil("the board to take the pointer", [this, covered] {
        const Node* hit = EventSystem::Hit(Middle());
        const bool reachable =
            board.IsInputEnabled() && EventSystem::Enabled() && hit && hit->IsWithin(board.gameImage);
        const bool atRest = !board.camera->autoCameraSize.Active() && !board.bombControl->IsExploding() &&
                            board.gameImage->Scale() == Vec2(1);
        return IsDone() || ((reachable || covered) && atRest);
    });
}

bool BoardPlayer::IsDone() const {
    // Without the test for data, a board not yet loaded could pass for a finished one, since
    // all_of holds for an empty list.
    return board.model.currentData &&
           std::ranges::all_of(board.model.remainNodes, [this](const LineNode* line) { return IsDone(*line); });
}

bool BoardPlayer::IsDone(const LineNode& line) const {
    return line.success || std::ranges::all_of(line.lineData, [this](Coordinate cell) {
               return board.model.Pixel(cell)->IsConnected();
           });
}

void BoardPlayer::Draw(const Cells& cells, bool hold) {
    BringIntoView(cells.front());
    Stroke(cells);
    if (!hold) Lift();
}

void BoardPlayer::Stroke(const Cells& cells) {
    session.Finger(TouchPhase::Began, board.CellToCanvas(cells.front()));
    for (size_t i = 1; i < cells.size(); ++i) {
        session.Finger(TouchPhase::Moved, board.CellToCanvas(cells[i]));
        WaitForCamera();
    }
}

void BoardPlayer::Lift() {
    session.Finger(TouchPhase::Ended, Input::PointerPosition());
    session.Step();
}

void BoardPlayer::SolveLine(const LineNode& line) {
    BringIntoView(line.GetPoint(false));
    Trace(line);
}

void BoardPlayer::Trace(const LineNode& line) {
    // The line may be destroyed once it counts, so a Ref watches it, and only a line that still
    // exists is asked whether it is done.
    const Ref<const LineNode> drawn = &line;
    Stroke(Cells(line.lineData));
    Lift();
    if (drawn && !IsDone(*drawn)) throw Failure("a line was drawn and did not count");
}

void BoardPlayer::Solve(int64_t lineCount) {
    while (lineCount > 0) {
        WaitForTurn();
        if (IsDone()) return;
        const LineNode* line = NextLine();
        // This takes time, in which a bomb may become ready.
        if (line) BringIntoView(line->GetPoint(false));
        // A bomb is used by pressing and lifting on a single cell, and does not count towards
        // lineCount. If no line can be drawn, it goes to the first one that remains.
        if (board.bombControl->IsBombReady()) {
            Draw({(line ? line : board.model.remainNodes.front())->GetPoint(false)});
        } else if (line) {
            Trace(*line);
            --lineCount;
        } else {
            throw Failure("lines are left, and none can be drawn");
        }
    }
}

const LineNode* BoardPlayer::NextLine() const {
    const auto isTaken = [this](Coordinate cell) {
        return board.model.Pixel(cell)->HasRock() || board.model.Pixel(cell)->IsConnected();
    };
    for (const LineNode* line : board.model.remainNodes) {
        if (std::ranges::none_of(line->lineData, isTaken)) return line;
    }
    return nullptr;
}

float BoardPlayer::CellSize() const {
    return BoardModel::pixelSizeWorld / board.camera->WorldPerCanvasUnit();
}

void BoardPlayer::BringIntoView(Coordinate cell) {
    // One notch is turned per frame until cells are at least 24 units wide, or 40 notches have
    // been spent.
    for (int notch = 0; notch < kMostWheelNotches && CellSize() < kSmallestCell; ++notch) {
        Input::Post(Input::WheelEvent{Middle(), 1});
        session.Step();
    }
    if (board.gameImage->WorldRect().Grown(-kViewMargin).Contains(board.CellToCanvas(cell))) return;
    // The pan is the way from the cell to the middle: for a cell at (900, 100) and a middle of
    // (500, 300) it is (-400, 200).
    Input::Post(Input::PanEvent{Middle(), Middle() - board.CellToCanvas(cell)});
    session.Step();
}

// Near the board's edge the view scrolls along with the path.
void BoardPlayer::WaitForCamera() {
    if (board.dragInfo.edgeMovePos == Vec2(0)) return;
    // NAN equals nothing, so at least one frame runs; the loop ends after a frame that left the
    // camera where it was.
    for (Vec2 before(NAN); before != board.camera->position; session.Step()) before = board.camera->position;
}

}  // namespace drive
