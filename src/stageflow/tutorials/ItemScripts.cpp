/*
 * Two lessons about bombs, written as coroutines that wait for the player at each step. Both have
 * a bomb's line drawn through ArmBomb; then Bombs lets it be set off freely, while Synergy asks
 * for the cell of a second bomb. Practice is skipped when the board has too few bombs, but the
 * closing texts and pictures still follow.
 */
#include "board/Board.h"
#include "stageflow/tutorials/Scripts.h"
#include "stageflow/tutorials/Signal.h"

namespace {

using enum Lesson::Screen;

// Say appends the number, so 1 to 2 shows the texts ending in 1_1 and 1_2. Bombs uses 0 to 10,
// Synergy 11 to 21.
constexpr const char* kText = "_tuto_itemstage_1_";

Routine ArmBomb(Lesson* lesson, const BombBlock* bomb) {
    lesson->board.dragInfo.nowNode = bomb->includedLine;
    lesson->board.markers.SetLight(true);
    // These need no undoing here: the guide lifts the drag ban for presses on this line, and
    // clears all hooks when it ends.
    lesson->hooks.dragBan = lesson->hooks.lightOffBan = true;
    co_await lesson->GuideLine(bomb->includedLine);
    lesson->board.markers.SetLight(false);
}

Routine SetOffAnywhere(Lesson* lesson) {
    const Signal wentOff;
    lesson->HandOver();
    // Decided anew at each press: while a bomb area is shown, the touch is banned.
    lesson->hooks.OnPointDown = [lesson](Coordinate) { lesson->hooks.touchBan = lesson->board.IsBombAreaShown(); };
    lesson->hooks.OnBombAction = wentOff;
    co_await wentOff.Awaited();
}

Routine SetOffOn(Lesson* lesson, Coordinate target) {
    TutorialHooks& hooks = lesson->hooks;
    const Signal exploded;
    const Signal resolved;
    lesson->HandOver();
    lesson->Show("pf_HandAni", lesson->board.CellToCanvas(target));
    lesson->Mark(target);
    // Touches stay banned until a press on the target cell lifts the ban.
    hooks.dragBan = hooks.touchBan = hooks.lightOffBan = true;
    hooks.OnPointDown = [lesson, target](Coordinate cell) {
        lesson->hooks.touchBan = cell != target || lesson->board.IsBombAreaShown();
    };
    hooks.OnBombEffect = exploded;
    hooks.OnSuccessLine = resolved;

    // The marks go at the explosion, but the lesson waits on until OnSuccessLine has been called
    // as well.
    co_await exploded.Awaited();
    lesson->ClearMarks();
    co_await resolved.Awaited();
}

}  // namespace

Routine Scripts::Bombs(Lesson* lesson) {
    co_await lesson->Say(kText, 0, 0);
    const std::vector<BombBlock*> bombs = lesson->board.bombs.BombsInLineOrder();
    lesson->ShowWholePicture();
    for (const BombBlock* bomb : bombs) lesson->Mark(bomb->Coor);
    co_await lesson->Say(kText, 1, 2);
    lesson->ClearMarks();

    if (!bombs.empty()) {
        co_await lesson->Say(kText, 3, 3);
        co_await ArmBomb(lesson, bombs.front());
        co_await lesson->Say(kText, 4, 4);
        co_await lesson->Say(kText, 5, 6, Dimmed);
        co_await SetOffAnywhere(lesson);
        co_await lesson->Say(kText, 7, 7);
    }
    co_await lesson->Say(kText, 8, 10, Dimmed);
    lesson->Hush();
    co_await lesson->ShowPictures("Pop_Help_ItemStage_Open");
}

Routine Scripts::Synergy(Lesson* lesson) {
    co_await lesson->Say(kText, 11, 11);
    co_await lesson->Say(kText, 12, 14, Dimmed);

    // One bomb is armed and another serves as the target. With fewer than two, the talk goes from
    // text 14 straight to 20.
    if (const std::vector<BombBlock*> bombs = lesson->board.bombs.BombsInLineOrder(); bombs.size() >= 2) {
        co_await lesson->Say(kText, 15, 16, Dimmed);
        lesson->ShowWholePicture();
        co_await ArmBomb(lesson, bombs[0]);
        co_await lesson->Say(kText, 17, 17);
        co_await lesson->Say(kText, 18, 18, Dimmed);
        co_await SetOffOn(lesson, bombs[1]->Coor);
        co_await lesson->Say(kText, 19, 19);
    }
    co_await lesson->Say(kText, 20, 21);
    lesson->Hush();
    co_await lesson->ShowPictures("Pop_Help_ItemStage_Synergy");
}
