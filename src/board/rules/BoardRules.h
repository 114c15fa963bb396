// The game on the board, without a scene: its state, and the collaborators that change it. It reaches the play panel
// through a BoardHost and asks a BoardDisplay for effects; both must be set before it is played.
#pragma once

#include "board/BoardHost.h"
#include "board/model/MiniPicture.h"
#include "board/resume/GameSnapShot.h"
#include "board/resume/LineModeSnapShot.h"
#include "board/rules/BoardDisplay.h"
#include "board/rules/BoardItems.h"
#include "board/rules/BombRules.h"
#include "board/rules/DrawMarkers.h"
#include "board/rules/LineCompletion.h"
#include "board/rules/LineDrawing.h"
#include "board/rules/PuzzleDrawing.h"
#include "board/rules/SpecialBlocks.h"
#include "board/rules/SuccessRules.h"
#include "board/rules/TutorialHooks.h"

class BoardRules {
public:
    // Replaces the picture, and forgets all that pointed into the last one.
    void SetPicture(const FrameData& frameData);
    void ClearPicture();

    Drawing& CurrentDrawing();
    void EndDrawWork();

    BoardHost* host = nullptr;
    BoardDisplay* display = nullptr;

    BoardModel model;
    DragInfo dragInfo;
    TutorialHooks tutorial;
    StageTally tally;
    MiniPicture miniPicture;
    GameSnapShot gameSnapShot;
    LineModeSnapShot lineModeSnapShot;

    DrawMarkers markers{*this};
    PuzzleDrawing puzzleMode{*this};
    LineDrawing lineMode{*this};
    LineCompletion completion{*this};
    SuccessRules success{*this};
    SpecialBlocks blocks{*this};
    BombRules bombs{*this};
    BoardItems items{*this};
};
