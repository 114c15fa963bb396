// The Stick control scheme: a tap selects a line, and a drag anywhere on the board works a stick that walks the cursor
// cell by cell.
#pragma once

#include <deque>

#include "data/Coordinate.h"
#include "engine/scene/Child.h"

class Board;

class BoardStick : public Component {
public:
    bool IsGliding() const { return glide.Active(); }

    void Tap(Vec2 worldPos);
    void BeginDragJoystic(Vec2 canvasPoint);
    void DragJoystic(Vec2 delta);
    void EndDrag();

private:
    void OnLoad() override;
    void OnUpdate() override;

    void CursorMove();
    bool IsBlocked(Coordinate cell) const;
    Routine MoveCursor(Vec2 from, Vec2 to);

    Child<Node> joystic{this, "joystic"};
    Child<Node> cock{this, "cock"};

    Board* board = nullptr;
    std::deque<Coordinate> inputStack;
    Subscription glide;
};
