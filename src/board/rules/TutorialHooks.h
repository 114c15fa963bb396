// How a lesson steers the board. A hook may replace or clear itself while it runs.
#pragma once

#include <functional>

#include "board/model/LineNode.h"
#include "engine/core/Event.h"

struct TutorialHooks {
    bool touchBan = false;     // a press stops after OnPointDown, and a release does nothing
    bool dragBan = false;      // drags are ignored
    bool lightOffBan = false;  // the guide lights keep their state

    std::function<void(Coordinate)> OnPointDown;
    std::function<bool(LineNode*, Coordinate)> OnTouchDown;  // false: no drawing starts from that cell
    Action OnSuccessLine;
    Action OnRevertClearLine;
    std::function<void(Coordinate)> OnBombEffect;  // the explosion begins
    std::function<void(Coordinate)> OnBombAction;  // the blast is resolved

    // While it holds cells, a drag toward any other ends the drawing, and OnStray hears of it.
    Cells TutorialCoordinate;
    Action OnStray;

    // The undo lesson: the cells still to undo, all of them, and how many were left at the last release.
    Cells TutorialReverseCoordinate;
    Cells TutorialReverseReal;
    int TutorialCoorIdx = 0;
};
