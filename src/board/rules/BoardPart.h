// The base of the collaborators of BoardRules, which lends them each other and the state that they share.
#pragma once

#include "board/model/BoardModel.h"
#include "board/model/DragInfo.h"

class BoardRules;

class BoardPart {
public:
    explicit BoardPart(BoardRules& board);

protected:
    BoardRules& board;
    BoardModel& model;
    DragInfo& dragInfo;
};
