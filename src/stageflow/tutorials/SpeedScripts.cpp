/*
 * Tells the speed world's lessons as runs of numbered texts, one of them with the board's coins
 * marked.
 */
#include "board/Board.h"
#include "stageflow/tutorials/Scripts.h"

Routine Scripts::CoinsTimeAndCombos(Lesson* lesson) {
    // The routine of Say is itself the lesson, with texts 0 and 7 both included.
    return lesson->Say("_new_tuto_speedstage_0_", 0, 7);
}

Routine Scripts::CoinsOnTheBoard(Lesson* lesson) {
    for (const SpecialBlock* coin : lesson->board.model.hartCoinBlocks) lesson->Mark(coin->Coor);
    co_await lesson->Say("_tuto_stage_1_", 9, 11);
    lesson->ClearMarks();
    co_await lesson->Say("_tuto_stage_1_", 12, 14);
}

Routine Scripts::Rocks(Lesson* lesson) {
    co_await lesson->Say("_tuto_stage_1_", 30, 33);
    co_await lesson->ShowPictures("Pop_Help_Stage_41");
}
