// Plays the board that is on the screen as a player would who knows the picture: it reads the board, and changes it
// only through the pointer, zooming and panning as needed.
#pragma once

#include <string>

#include "board/Board.h"
#include "tools/drive/Session.h"

namespace drive {

class BoardPlayer {
public:
    explicit BoardPlayer(Session& session);

    // Until the board takes the pointer and is at rest, or is finished. A covered board need only be at rest: the
    // press goes to what lies over it, such as the mascot's talk.
    void WaitForTurn(bool covered = false);
    bool IsDone() const;
    bool IsDone(const LineNode& line) const;

    // Presses the first cell, drags over the others, and lets go unless the path is to be held.
    void Draw(const Cells& cells, bool hold = false);
    void Lift();
    // Fails unless the line then counts.
    void SolveLine(const LineNode& line);
    // Also drops the bombs that it collects on the way.
    void Solve(int64_t lineCount);

    float CellSize() const;  // on the canvas

    Board& board;

private:
    const LineNode* NextLine() const;
    Vec2 Middle() const { return board.gameImage->WorldPosition(); }
    void BringIntoView(Coordinate cell);
    // These two expect the first cell in view.
    void Stroke(const Cells& cells);
    void Trace(const LineNode& line);
    void WaitForCamera();

    Session& session;
};

}  // namespace drive
