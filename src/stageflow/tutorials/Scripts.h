// The lessons of the stages, each told from its first word to its last. One whose board doesn't fit it leaves its
// guided steps out.
#pragma once

#include "stageflow/tutorials/Lesson.h"

class Scripts {
public:
    // The speed world
    static Routine CoinsTimeAndCombos(Lesson* lesson);
    static Routine CoinsOnTheBoard(Lesson* lesson);
    static Routine Rocks(Lesson* lesson);

    // The item world
    static Routine Bombs(Lesson* lesson);
    static Routine Synergy(Lesson* lesson);

    // The line world
    static Routine JoinAndUndo(Lesson* lesson);
    static Routine HintsAndZoom(Lesson* lesson);
};
