// Steps that play the board. They read the picture's lines from it, and change it only through the pointer.
#include <algorithm>

#include "board/Board.h"
#include "board/input/BombControl.h"
#include "engine/core/Strings.h"
#include "engine/input/EventSystem.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

constexpr float kSmallestCell = 24;  // canvas units
constexpr float kViewMargin = 80;
constexpr int kMostWheelNotches = 40;

class Player {
public:
    explicit Player(Session& session) : session(session), board(*session.See("gameImage").GetInParents<Board>()) {}

    void WaitForTurn() {
        session.WaitUntil("the board to take the pointer", [this] {
            const Node* hit = EventSystem::Hit(Middle());
            const bool free = board.IsInputEnabled() && EventSystem::Enabled() && hit && hit->IsWithin(board.gameImage);
            return IsDone() || (free && !board.camera->autoCameraSize.Active() && !board.bombControl->IsExploding() &&
                                board.gameImage->Scale() == Vec2(1));
        });
    }

    bool IsDone() const { return board.model.currentData && std::ranges::all_of(board.model.remainNodes, Joined()); }

    // Presses the first cell, drags over the others, and lets go unless the path is to be held.
    void Draw(const Cells& cells, bool hold = false) {
        BringIntoView(cells.front());
        session.Finger(TouchPhase::Began, board.CellToCanvas(cells.front()));
        for (size_t i = 1; i < cells.size(); ++i) {
            session.Finger(TouchPhase::Moved, board.CellToCanvas(cells[i]));
            WaitForCamera();
        }
        if (!hold) Lift();
    }

    void Lift() {
        session.Finger(TouchPhase::Ended, Input::PointerPosition());
        session.Step();
    }

    void SolveLine(const LineNode& line) {
        const Ref<const LineNode> drawn = &line;
        Draw(Cells(line.lineData));
        if (drawn && !drawn->success && !Joined()(drawn)) throw Failure("a line was drawn and did not count");
    }

    // Null when none can be drawn.
    const LineNode* NextLine() const {
        const auto& lines = board.model.remainNodes;
        const auto isOpen = [this](Coordinate cell) {
            return !board.model.Pixel(cell)->HasRock() && !board.model.Pixel(cell)->IsConnected();
        };
        const auto next = std::ranges::find_if(
            lines, [&](const LineNode* line) { return std::ranges::all_of(line->lineData, isOpen); });
        return next == lines.end() ? nullptr : *next;
    }

    Session& session;
    Board& board;

private:
    std::function<bool(const LineNode*)> Joined() const {
        return [this](const LineNode* line) {
            return std::ranges::all_of(line->lineData, &PixelNode::IsConnected,
                                       [this](Coordinate cell) -> PixelNode& { return *board.model.Pixel(cell); });
        };
    }

    Vec2 Middle() const { return board.gameImage->WorldPosition(); }
    float CellSize() const { return BoardModel::pixelSizeWorld / board.camera->WorldPerCanvasUnit(); }

    void BringIntoView(Coordinate cell) {
        for (int notch = 0; notch < kMostWheelNotches && CellSize() < kSmallestCell; ++notch) {
            Input::Post(Input::WheelEvent{Middle(), 1});
            session.Step();
        }
        if (board.gameImage->WorldRect().Grown(-kViewMargin).Contains(board.CellToCanvas(cell))) return;
        Input::Post(Input::PanEvent{Middle(), Middle() - board.CellToCanvas(cell)});
        session.Step();
    }

    // Near the board's edge the view scrolls along with the path.
    void WaitForCamera() {
        if (board.dragInfo.edgeMovePos == Vec2(0)) return;
        for (Vec2 before(NAN); before != board.camera->position; session.Step()) before = board.camera->position;
    }
};

const LineNode& LineNumbered(const Board& board, int64_t index) {
    if (index < 0 || index >= std::ssize(board.model.lineNodes)) throw Failure("the picture has no such line");
    return *board.model.lineNodes[index];
}

Coordinate ParseCell(const std::string& word) {
    const size_t comma = word.find(',');
    const auto x = ParseNumber<int>(word.substr(0, comma));
    const auto y = comma == std::string::npos ? std::nullopt : ParseNumber<int>(word.substr(comma + 1));
    if (!x || !y) throw Failure("a cell is written x,y and not " + word);
    return {*x, *y};
}

void Solve(Session& session, Arguments& arguments) {
    Player player(session);
    for (int64_t left = arguments.Empty() ? INT64_MAX : arguments.Integer(); left > 0;) {
        player.WaitForTurn();
        if (player.IsDone()) return;
        const LineNode* line = player.NextLine();
        if (player.board.bombControl->IsBombReady()) {
            player.Draw({(line ? line : player.board.model.remainNodes.front())->GetPoint(false)});
        } else if (line) {
            player.SolveLine(*line);
            --left;
        } else {
            throw Failure("lines are left, and none can be drawn");
        }
    }
}

void Draw(Session& session, Arguments& arguments) {
    Cells cells;
    bool hold = false;
    while (!arguments.Empty()) {
        const std::string word = arguments.Word();
        hold = word == "hold";
        if (!hold) cells.push_back(ParseCell(word));
    }
    if (cells.empty()) throw Failure("a path needs cells");
    Player player(session);
    player.WaitForTurn();
    player.Draw(cells, hold);
}

void DrawLine(Session& session, Arguments& arguments) {
    Player player(session);
    player.WaitForTurn();
    player.SolveLine(LineNumbered(player.board, arguments.Integer()));
}

const Step solve("solve", Solve);
const Step draw("draw", Draw);
const Step drawLine("draw-line", DrawLine);
const Step lift("lift", [](Session& session, Arguments&) { Player(session).Lift(); });

}  // namespace
}  // namespace drive
