// Draws a board from its model, in the board's world. Only what is in view is drawn, and from one sheet, so that the
// largest picture takes a handful of batches.
#pragma once

#include "board/model/BoardModel.h"
#include "engine/graphics/Painter.h"

class BoardPainter {
public:
    BoardPainter(const BoardModel& model, Painter& painter) : model(model), painter(painter) {}

    // With the backdrop, as far as the view reaches.
    void PaintCells();
    void PaintPaths();
    void PaintSolutions();
    // The outlines of the line world's paths, and the hints.
    void PaintGuides();
    void PaintPoints(bool hideNumber);
    void PaintAutoDrawMarks();

private:
    Rect View() const;  // in the board's world, as far as it is drawn
    template <class Visit>
    void ForEachCellInView(Visit visit) const;

    Rect CellRect(Coordinate cell, float share = 1) const;
    std::vector<Vec2> Centers(const Cells& cells) const;
    void PaintYarn(const Cells& cells, Color color, bool fromFirstCell);
    void PaintCord(const std::vector<Vec2>& points, float width, Color color, Color edge);
    void PaintNumber(Coordinate cell, int number, Color color);

    const BoardModel& model;
    Painter& painter;
};
