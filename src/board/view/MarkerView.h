// Shows the board's DrawMarkers: the two guide lights, the cursor, and the count bubble that rides above it.
//
// Attributes: countColors (of a path with room left, a nearly full one and a full one).
#pragma once

#include "board/rules/DrawMarkers.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class Board;

class MarkerView : public Component {
private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnLateUpdate() override;

    void PlaceLight(Node& light, std::optional<Coordinate> cell) const;
    void ShowBubble(const DrawMarkers::Bubble& bubble);

    Child<Node> startLight{this, "startLight"};
    Child<Node> endLight{this, "endLight"};
    Child<Node> trfCursor{this, "trfCursor"};
    Child<Animator> amtCursorCountBubble{this, "countBubble"};
    Child<Label> txtRemainDrawCount{this, "txtRemainDrawCount"};
    Child<Image> imgCursorInItem{this, "imgCursorInItem"};

    Board* board = nullptr;
    std::vector<Color> countColors;
    std::optional<DrawMarkers::Bubble> shownBubble;
};
