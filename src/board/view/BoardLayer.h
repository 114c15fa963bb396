// Draws the board that it is part of. Attribute "shows": the ground (cells and paths), which lies below the knitting
// animation, or the points (numbered ends and guides), which lie above it.
#pragma once

#include "engine/widgets/Graphic.h"

class Board;

class BoardLayer : public Graphic {
public:
    void Paint(Painter& painter) override;

private:
    enum class Content { Ground, Points };

    void Configure(Attributes& attributes) override;
    void OnLoad() override;

    Board* board = nullptr;
    Content content = Content::Ground;
};
