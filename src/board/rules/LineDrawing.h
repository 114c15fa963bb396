// Drawing in the line world, where any path of the right length joins two ends of equal number and colour, and can be
// taken apart again from either end.
#pragma once

#include "board/rules/Drawing.h"

class LineDrawing final : public Drawing {
public:
    using Drawing::Drawing;

    void DownTouch(Vec2 worldPos, float reach) override;
    void Drag(Vec2 worldPos) override;
    void UpTouch() override;

    // Puts the paths of lineModeSnapShot back on a fresh board, and sets the counter of remaining lines.
    void LoadSnapShot();

private:
    Step Enter(Coordinate cell);
    Step TryToJoin(const PixelNode& end);
    void Connect(DrawInfo& path);
    void Reopen(DrawInfo& path);
    void RevertClearLine(DrawInfo& path);
    void NoteUndone(Coordinate cell);
    bool CanRestore(const Cells& cells) const;

    bool LineModeAddCoordinate(Coordinate cell);
    static void Occupy(DrawInfo& path, LineNode& startLine, PixelNode& pixel);
    void RemoveEndCoordinate(DrawInfo& path);
    void LineModeDrawListRefresh(DrawInfo& path, Coordinate search, bool searchRefresh = false);
    void LindModeDrawsClear(DrawInfo& path);
};
