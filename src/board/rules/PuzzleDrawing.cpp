/*
 * Turns touches into the path of one line. DownTouch picks the line and makes it dragInfo.nowNode,
 * Drag walks the cursor toward the finger through Enter, and Judge or UpTouch ends the drawing. A
 * path lives in two places, the line's draws and the lineNode of each cell, so changes go through
 * AddCoordinate and RemoveEndCoordinate, which keep the two in step.
 */
#include "board/rules/PuzzleDrawing.h"

#include "board/rules/BoardRules.h"
#include "data/DataMgr.h"
#include "foundation/SoundMgr.h"

void PuzzleDrawing::DownTouch(Vec2 worldPos, float reach) {
    const Coordinate cell = NearbyCoordinate(worldPos, reach);
    if (!Press(cell)) return;
    const PixelNode* pixel = dragInfo.nowPixel;
    if (!pixel || !pixel->lineNode || pixel->IsSuccess()) return board.EndDrawWork();

    LineNode& line = *pixel->lineNode;
    LineNode* previous = dragInfo.prevNode;
    // An unfinished path of another line is dropped as soon as a new line is pressed, while a
    // successful one stays.
    if (previous && previous != &line && !previous->success) DrawsClear(*previous);
    dragInfo.nowNode = dragInfo.prevNode = &line;
    dragInfo.cursorCoor = cell;

    // Pressing an end starts the path over from that end. Pressing a cell inside the path cuts it
    // back to there, and drawing goes on from it.
    if (pixel->IsPoint()) DrawsClear(line);
    if (!DrawListRefresh(line, cell)) AddCoordinate(cell);

    board.markers.SetLight(true);
    MarkPress();
    board.markers.SetDrawingCount(&line);
}

void PuzzleDrawing::Drag(Vec2 worldPos) {
    LineNode* line = dragInfo.nowNode;
    if (!line || line->draws.empty()) return;
    const Coordinate target = NearbyCoordinate(worldPos);
    const PixelNode* aimed = model.Pixel(target);
    if (!aimed || aimed->IsSuccess() || (aimed->IsPoint() && aimed->lineNode != line)) return;
    if (dragInfo.cursorCoor == target || StraysFromLesson(target)) return;

    // A fast drag can skip cells, so the path grows one step at a time. A blocked step leaves the
    // cursor on the last cell entered.
    while (dragInfo.cursorCoor != target) {
        const auto next = StepToward(dragInfo.cursorCoor, worldPos);
        const Step step = next ? Enter(*line, *next) : Step::Blocked;
        if (step == Step::Blocked) break;
        dragInfo.cursorCoor = *next;
        if (step == Step::Completed) return Judge(*line);
    }
    board.markers.SetCursor(true);
    board.markers.SetDrawingCount(line);
}

PuzzleDrawing::Step PuzzleDrawing::Enter(LineNode& line, Coordinate cell) {
    const PixelNode* pixel = model.Pixel(cell);
    if (!pixel || pixel->HasRock() || pixel->IsSuccess()) return Step::Blocked;
    if (pixel->IsPoint()) return EnterEnd(line, *pixel);

    if (pixel->lineNode == &line) {
        if (notMyLineCancle) return Step::Blocked;
        DrawListRefresh(line, cell);
    } else {
        if (pixel->lineNode && notLineCancle) return Step::Blocked;
        AddCoordinate(cell);
    }
    return Step::Moved;
}

PuzzleDrawing::Step PuzzleDrawing::EnterEnd(LineNode& line, const PixelNode& pixel) {
    if (pixel.lineNode != &line) return Step::Blocked;
    if (pixel.coor == line.draws.front()) {
        DrawListRefresh(line, pixel.coor);
        return Step::Moved;
    }
    // The far end must be the last cell: a line of length 5 accepts it only with four cells drawn.
    if (std::ssize(line.draws) != line.Length() - 1) {
        board.display->Refuse();
        return Step::Blocked;
    }
    AddCoordinate(pixel.coor);
    line.complete = true;
    return Step::Completed;
}

void PuzzleDrawing::Judge(LineNode& line) {
    // A complete path has the right ends and length but may still cover the wrong cells. Such a
    // failure costs combo time in both counters.
    if (line.CheckSuccess()) {
        const Coordinate lastCursor = board.completion.LineComplete(line, nullptr, 0);
        board.success.SuccessLine(true, line, lastCursor);
        board.display->PlayAt("effect/drawEffect", lastCursor);
    } else {
        SoundMgr::Play("comboFailed");
        board.host->ComboCountChecker().ComboTimePasse(DataMgr::RuleData.comboFaieldRisk);
        board.host->ComboCountChecker().ComboTimePasse_Quest(DataMgr::RuleData.comboFaieldRisk);
    }
    board.EndDrawWork();
}

void PuzzleDrawing::UpTouch() {
    LineNode* line = dragInfo.nowNode;
    // A lone cell is a press without a path, so it is taken back.
    if (line && line->draws.size() == 1) RemoveEndCoordinate(*line);
    board.EndDrawWork();
}

bool PuzzleDrawing::AddCoordinate(Coordinate cell) {
    LineNode& line = *dragInfo.nowNode;
    if (std::ssize(line.draws) >= line.Length()) {
        board.display->Refuse();
        return false;
    }
    // Vacate finds the owner through the cell, so it must run before the cell is claimed. The
    // length check comes earlier still, so that a refused cell cuts nobody's path.
    Vacate(cell);
    line.draws.push_back(cell);
    model.Pixel(cell)->lineNode = &line;
    return true;
}

void PuzzleDrawing::RemoveEndCoordinate(LineNode& line) {
    const Coordinate cell = line.draws.back();
    line.draws.pop_back();
    line.complete = line.success;
    PixelNode* pixel = model.Pixel(cell);
    // An end goes on naming its line after the path has left it, since presses find the line
    // through it.
    if (pixel && pixel->lineNode == &line && !line.IsEnd(cell)) pixel->lineNode = nullptr;
}

bool PuzzleDrawing::DrawListRefresh(LineNode& line, Coordinate search, bool searchRefresh) {
    // This check also guarantees that the loop below stops. With A, B, C, D drawn, searching B
    // leaves A, B, or only A with `searchRefresh`.
    if (!Holds(line.draws, search)) return false;
    while (line.draws.back() != search) RemoveEndCoordinate(line);
    if (searchRefresh) RemoveEndCoordinate(line);
    return true;
}

void PuzzleDrawing::DrawsClear(LineNode& line) {
    while (!line.draws.empty()) RemoveEndCoordinate(line);
}

void PuzzleDrawing::Vacate(Coordinate cell) {
    LineNode* owner = model.Pixel(cell)->lineNode;
    // An undrawn end names its line too, but the path does not hold it, so nothing is cut.
    if (!owner || !DrawListRefresh(*owner, cell, true)) return;
    if (owner != dragInfo.nowNode || owner->draws.empty()) return;

    // The player is drawing that path, and goes on from its new end.
    dragInfo.cursorCoor = owner->draws.back();
    board.markers.SetCursor(true);
    board.markers.SetDrawingCount(owner);
}
