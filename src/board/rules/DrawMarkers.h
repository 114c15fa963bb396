// What guides a drawing: the lights on its ends, the cursor, and the bubble that counts the cells still to draw.
#pragma once

#include <optional>
#include <string>

#include "board/rules/BoardPart.h"

class DrawMarkers : public BoardPart {
public:
    struct Bubble {
        enum class Urgency { Calm, Near, Full };

        std::string text;
        Urgency urgency = Urgency::Calm;
        SpecialBlock::Type attack = SpecialBlock::Type::Normal;  // shown in place of the text

        bool operator==(const Bubble&) const = default;
    };

    using BoardPart::BoardPart;

    // These follow dragInfo.nowNode.
    void SetLight(bool on);
    void LineModeSetLight(bool on);
    void SetCursor(bool moveHand);
    void ChangeSelectPoint();

    void SetDrawingCount(const LineNode* lineNode);
    void SetDrawingCount(int drawCount, int lineLength);

    // The two attacks of a duel.
    void HideNumber(bool flag) { hideNumber = flag; }
    bool guideOff = false;
    bool hideNumber = false;

    std::optional<Coordinate> startLight;
    std::optional<Coordinate> endLight;
    bool cursorShown = false;
    Vec2 cursorPosition{0};  // in the board's world
    Bubble bubble;
};
