/*
 * Compares a line's cells with the player's path, gives them from either end, and cuts the line
 * where a blast crosses it.
 */
#include "board/model/LineNode.h"

#include <algorithm>

namespace {

constexpr int kShortestPieceToDraw = 3;

}  // namespace

void LineNode::SetLineData(std::span<const int16_t> linePoints, int width) {
    lineData.clear();
    for (const int16_t point : linePoints) lineData.push_back(Coordinate::FromPoint(point, width));
}

Cells LineNode::GetCoordinats(Coordinate start) const {
    return start == lineData.front() ? lineData : Cells(lineData.rbegin(), lineData.rend());
}

bool LineNode::CheckSuccess() {
    success = std::ranges::is_permutation(draws, lineData);
    return success;
}

std::vector<std::unique_ptr<LineNode>> LineNode::ShareLine(std::span<const Coordinate> bombCoors) const {
    std::vector<std::unique_ptr<LineNode>> pieces;
    for (const Coordinate cell : lineData) {
        const bool inside = Holds(bombCoors, cell);
        // Until the loop ends, `complete` means only "inside the blast", so a change of it marks
        // the start of a new piece.
        if (pieces.empty() || pieces.back()->complete != inside) {
            pieces.push_back(std::make_unique<LineNode>());
            pieces.back()->color = color;
            pieces.back()->complete = inside;
        }
        pieces.back()->lineData.push_back(cell);
        if (specialBlock1 && specialBlock1->Coor == cell) pieces.back()->specialBlock1 = specialBlock1;
    }
    // Lengths are final only now. A line of 7 whose fourth and fifth cells are hit becomes pieces
    // of 3, 2 and 2, and only the first is left to draw.
    for (const auto& piece : pieces) piece->complete = piece->complete || piece->Length() < kShortestPieceToDraw;
    return pieces;
}
