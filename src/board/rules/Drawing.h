// What the two ways of drawing share: picking a cell near the pointer, and walking toward it. Positions are in the
// board's world.
#pragma once

#include <optional>

#include "board/rules/BoardPart.h"

class Drawing : public BoardPart {
public:
    using BoardPart::BoardPart;

    // A press reaches for a line's cell up to `reach` away.
    virtual void DownTouch(Vec2 worldPos, float reach) = 0;
    virtual void Drag(Vec2 worldPos) = 0;
    virtual void UpTouch() = 0;

    // The cell that a press starts from.
    Coordinate NearbyCoordinate(Vec2 worldPos, float minDistance) const;
    // The cell that a drag aims at. An end that would complete the path pulls the position toward it.
    Coordinate NearbyCoordinate(Vec2& worldPos) const;

    // Makes the cell that of the press, and asks the lesson. False when no drawing may start there.
    bool Press(Coordinate cell);

protected:
    enum class Step { Blocked, Moved, Completed };

    ~Drawing() = default;

    // The neighbour along the axis on which the position is farther away; none once it lies in the cell.
    std::optional<Coordinate> StepToward(Coordinate cell, Vec2 worldPos) const;
    // Ends the drawing when a lesson does not allow the target.
    bool StraysFromLesson(Coordinate target);
    // Shows the cursor on a pressed cell, and flashes the ends of a newly picked line.
    void MarkPress();
};
