// The dotted line from a bomb to the cell that it is aimed at: its children, spread evenly along the way.
#pragma once

#include "engine/scene/Component.h"

class BombLineRenderer : public Component {
public:
    // In the board's world.
    void SetLinePostion(Vec2 start, Vec2 end);
};
