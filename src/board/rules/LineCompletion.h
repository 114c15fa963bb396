// Turns a finished line into knitting, whoever finished it, and puts the numbered ends on lines and takes them off.
#pragma once

#include "board/rules/BoardPart.h"
#include "ui/effects/CoroutineWaiter.h"

class LineCompletion : public BoardPart {
public:
    using BoardPart::BoardPart;

    // At once and uncounted, for a board that is rebuilt.
    void LineComplete(LineNode& line);
    // Counted, and knitted once the waiter has ended. Returns the cell where its drawing ended.
    Coordinate LineComplete(LineNode& line, CoroutineWaiter::Ptr waiter, int autoLineCount);
    // A connected path of the line world.
    void LineComplete(DrawInfo& path, bool animated);

    void DrawPoints();
    void DrawPoint(const LineNode& line);
    void DeletePoint(const LineNode& line);

private:
    void Settle(LineNode& line);
};
