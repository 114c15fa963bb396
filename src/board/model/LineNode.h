// One line of the picture, with the path that the player has drawn for it.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "board/model/SpecialBlock.h"
#include "engine/core/Color.h"

using Cells = std::vector<Coordinate>;

inline bool Holds(std::span<const Coordinate> cells, Coordinate cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

class LineNode : public Object {
public:
    void SetLineData(std::span<const int16_t> linePoints, int width);

    int Length() const { return static_cast<int>(lineData.size()); }
    Coordinate GetPoint(bool end) const { return end ? lineData.back() : lineData.front(); }
    bool IsEnd(Coordinate cell) const { return cell == lineData.front() || cell == lineData.back(); }
    // In path order when `start` is the first cell, and otherwise reversed.
    Cells GetCoordinats(Coordinate start) const;
    SpecialBlock::Type BlockType() const { return specialBlock1 ? specialBlock1->type : SpecialBlock::Type::Normal; }

    // Whether the path covers exactly the line's cells, in whatever order; sets `success`.
    bool CheckSuccess();

    // The pieces that lie alternately outside and inside a blast. Those inside, and the very short, are complete.
    std::vector<std::unique_ptr<LineNode>> ShareLine(std::span<const Coordinate> bombCoors) const;

    Cells lineData;  // from one end to the other
    Cells draws;     // the player's path, from the end where it began
    Color color;
    int lineIndex = 0;
    bool success = false;       // solved
    bool complete = false;      // the path reaches the other end at full length, rightly or wrongly
    bool effectWating = false;  // a bomb is flying to it
    bool hintShown = false;
    SpecialBlock* specialBlock1 = nullptr;
    SpecialBlock* specialBlock2 = nullptr;  // of a pair on the two ends
};
