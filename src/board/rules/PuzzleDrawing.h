// Drawing outside the line world, where a path counts only if it covers the cells of the picture's own line.
#pragma once

#include "board/rules/Drawing.h"

class PuzzleDrawing final : public Drawing {
public:
    using Drawing::Drawing;

    void DownTouch(Vec2 worldPos, float reach) override;
    void Drag(Vec2 worldPos) override;
    void UpTouch() override;

    // Appends to the path being drawn; false, with the refusal, when that is full.
    bool AddCoordinate(Coordinate cell);
    void RemoveEndCoordinate(LineNode& line);
    // Cuts the path back to a cell, or with `searchRefresh` to just before it. False when it does not hold the cell.
    bool DrawListRefresh(LineNode& line, Coordinate search, bool searchRefresh = false);
    void DrawsClear(LineNode& line);
    // Cuts whatever path runs through the cell, so that it ends just before it.
    void Vacate(Coordinate cell);

    // With these, a path stops at another line's path and at its own, instead of cutting them.
    bool notLineCancle = false;
    bool notMyLineCancle = false;

private:
    Step Enter(LineNode& line, Coordinate cell);
    Step EnterEnd(LineNode& line, const PixelNode& pixel);
    void Judge(LineNode& line);
};
