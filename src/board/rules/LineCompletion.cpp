/*
 * Settles the model first and then shows the result, either knitted at once or tinted until the
 * animation has run. Both versions for a LineNode go through Settle, which frees the cells, marks
 * the line finished and takes off its ends. Paths of the line world skip Settle and are only
 * marked connected and coloured.
 */
#include "board/rules/LineCompletion.h"

#include <algorithm>

#include "board/GamePlayInfo.h"
#include "board/rules/BoardRules.h"

void LineCompletion::LineComplete(LineNode& line) {
    Settle(line);
    model.DrawsColor(line.lineData, line.color, CellLook::Kind::Knit);
}

Coordinate LineCompletion::LineComplete(LineNode& line, CoroutineWaiter::Ptr waiter, int autoLineCount) {
    // The cursor and the order are read before Settle, which clears the drawing. A line already
    // marked success is knitted backwards along its draws, any other from the cursor.
    const Coordinate lastCursor = line.draws.empty() ? line.GetPoint(true) : line.draws.back();
    Cells knitOrder =
        line.success ? Cells(line.draws.rbegin(), line.draws.rend()) : line.GetCoordinats(dragInfo.cursorCoor);

    Settle(line);
    board.host->CompleteNode(1);
    const Color tint = Lerp(BoardModel::clearColor, line.color, BoardModel::kPathAlpha);
    model.DrawsColor(line.lineData, tint, CellLook::Kind::Plain);
    board.display->AnimateKnit(std::move(knitOrder), line.color, std::move(waiter), autoLineCount);
    return lastCursor;
}

void LineCompletion::Settle(LineNode& line) {
    // Only the drawing of this very line is ended; one on another line goes on.
    if (dragInfo.nowNode == &line) board.EndDrawWork();
    board.puzzleMode.DrawsClear(line);
    for (const Coordinate cell : line.lineData) {
        board.puzzleMode.Vacate(cell);
        // Set after Vacate, so that the cell belongs to this line whatever was drawn across it.
        model.Pixel(cell)->lineNode = &line;
    }
    line.success = line.complete = true;
    std::erase(model.remainNodes, &line);
    DeletePoint(line);
    board.blocks.SpecialBlockRestore(line);
    board.miniPicture.Paint(GamePlayInfo::MyPlayerIndex(), line.lineData, line.color);
}

void LineCompletion::LineComplete(DrawInfo& path, bool animated) {
    path.isConnected = true;
    model.DrawsColor(path.draws, path.color, animated ? CellLook::Kind::Plain : CellLook::Kind::Knit);
    // A restored path stops here, without animation or a call to the lesson.
    if (!animated) return;
    // The handle is kept so that LineDrawing::Reopen can cancel knitting that is still running.
    path.knitting = board.display->AnimateKnit(path.draws, path.color, nullptr, 0);
    Call(board.tutorial.OnSuccessLine);
}

void LineCompletion::DrawPoints() {
    for (const LineNode* line : model.lineNodes) {
        if (!line->success) DrawPoint(*line);
    }
}

void LineCompletion::DrawPoint(const LineNode& line) {
    const SpecialBlock::Type type = line.BlockType();
    // The number is the line's length unless a quest or an attack overrides it.
    PointBlock point{line.color, line.Length(), type != SpecialBlock::Type::MatchBlock};
    if (type == SpecialBlock::Type::QuestBlock) point.number = -1;
    if (SpecialBlock::IsAttack(type)) point.number = 0;
    for (const bool end : {false, true}) model.Pixel(line.GetPoint(end))->pointBlock = point;
}

void LineCompletion::DeletePoint(const LineNode& line) {
    for (const bool end : {false, true}) model.Pixel(line.GetPoint(end))->pointBlock.reset();
}
