/*
 * Draws paths in the line world, where a path starts at a point and is finished at another of the
 * same length and colour. DownTouch starts or resumes a path, Drag walks it cell by cell through
 * Enter, and UpTouch lets go. An unfinished path stays on the board until a press elsewhere clears
 * it. The cells in draws and the drawInfo of their pixels must always agree, so changes go through
 * Occupy and RemoveEndCoordinate. LoadSnapShot rebuilds finished paths from their records.
 */
#include "board/rules/LineDrawing.h"

#include <algorithm>

#include "board/rules/BoardRules.h"

namespace {

// The two ends may belong to different LineNodes, so they are matched by look and not by identity.
bool AreAlike(const LineNode& a, const LineNode& b) {
    return a.Length() == b.Length() && a.color == b.color;
}

// The sum is 0 for the same cell and 2 for a diagonal one, so both fail.
bool AreNeighbours(Coordinate a, Coordinate b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

void LineDrawing::DownTouch(Vec2 worldPos, float reach) {
    const Coordinate cell = NearbyCoordinate(worldPos, reach);
    if (!Press(cell)) return;
    const PixelNode* pixel = dragInfo.nowPixel;
    // A drawing starts on a point or on a cell of an unfinished path. The inner cells of a
    // finished path don't react.
    if (!pixel || (!pixel->IsPoint() && (!pixel->drawInfo || pixel->IsConnected()))) return board.EndDrawWork();
    NoteUndone(cell);

    DrawInfo* previous = dragInfo.prevDraw;
    // prevDraw outlives the release of the pointer, so this is where an abandoned path is taken
    // off. Pressing a cell of that same path resumes it.
    if (previous && previous != pixel->drawInfo && !previous->isConnected) {
        LindModeDrawsClear(*previous);
        model.ReturnDrawInfo(*previous);
    }
    DrawInfo& path = pixel->drawInfo ? *pixel->drawInfo : model.NewDrawInfo(model.drawInfoId + 1);
    // Set before the first cell is added, because LineModeAddCoordinate reads both nowDraw and
    // nowNode.
    dragInfo.nowDraw = dragInfo.prevDraw = &path;
    dragInfo.nowNode = pixel->lineNode;
    dragInfo.cursorCoor = cell;

    if (path.draws.empty()) {
        path.color = pixel->lineNode->color;
        LineModeAddCoordinate(cell);
    } else if (!path.isConnected) {
        LineModeDrawListRefresh(path, cell);
    }

    board.markers.LineModeSetLight(true);
    MarkPress();
    board.markers.SetDrawingCount(static_cast<int>(path.draws.size()), dragInfo.nowNode->Length());
}

void LineDrawing::Drag(Vec2 worldPos) {
    Call(board.tutorial.OnRevertClearLine);
    DrawInfo* path = dragInfo.nowDraw;
    const Coordinate target = NearbyCoordinate(worldPos);
    if (!path || !model.Contains(target) || dragInfo.cursorCoor == target || StraysFromLesson(target)) return;
    const Cells& toUndo = board.tutorial.TutorialReverseCoordinate;
    if (!toUndo.empty() && toUndo.back() != target) return;

    // Every cell on the way is entered, so a fast drag leaves no gaps: from (2,3) to (4,3) it
    // enters (3,3) first. It also stops when the position already lies in the cursor's cell though
    // the target is another.
    while (dragInfo.cursorCoor != target) {
        const auto next = StepToward(dragInfo.cursorCoor, worldPos);
        const Step step = next ? Enter(*next) : Step::Blocked;
        if (step == Step::Blocked) break;
        dragInfo.cursorCoor = *next;
        if (step == Step::Completed) return Connect(*path);
    }
    board.markers.SetCursor(true);
    board.markers.SetDrawingCount(static_cast<int>(path->draws.size()), dragInfo.nowNode->Length());

    // Last, since the lesson may end the drawing.
    if (dragInfo.cursorCoor == target) NoteUndone(target);
}

// Decides what one step does: blocked by a rock, the board's edge or another finished path, back
// along the own path, onto a point, or onward.
LineDrawing::Step LineDrawing::Enter(Coordinate cell) {
    const PixelNode* pixel = model.Pixel(cell);
    if (!pixel || pixel->HasRock()) return Step::Blocked;

    DrawInfo& path = *dragInfo.nowDraw;
    if (pixel->IsConnected()) {
        if (pixel->drawInfo != &path) return Step::Blocked;
        // The cell that was pressed has nothing to undo yet.
        if (pixel == dragInfo.nowPixel) return Step::Moved;
        Reopen(path);
    } else if (pixel->IsPoint()) {
        // Going back from the second cell to the start is an undo. A longer path that runs into
        // its own start goes to TryToJoin and is refused.
        const bool stepsBackToStart = cell == path.draws.front() && path.draws.size() <= 2;
        if (!stepsBackToStart) return TryToJoin(*pixel);
    }

    if (pixel->drawInfo == &path) {
        LineModeDrawListRefresh(path, cell);
    } else {
        LineModeAddCoordinate(cell);
    }
    return Step::Moved;
}

// The end has to be the last missing cell: a line of 5 joins only with 4 cells drawn.
LineDrawing::Step LineDrawing::TryToJoin(const PixelNode& end) {
    const DrawInfo& path = *dragInfo.nowDraw;
    const LineNode& start = *dragInfo.nowNode;
    if (std::ssize(path.draws) != start.Length() - 1 || !AreAlike(start, *end.lineNode) ||
        end.coor == path.draws.front()) {
        board.display->Refuse();
        return Step::Blocked;
    }
    LineModeAddCoordinate(end.coor);
    return Step::Completed;
}

void LineDrawing::Connect(DrawInfo& path) {
    board.lineModeSnapShot.SetDrawInfo(path);
    board.host->CompleteNode(1);
    model.LineAt(path.draws.front())->hintShown = false;
    board.completion.LineComplete(path, true);
    board.success.ClearCheck();
    board.EndDrawWork();
}

// Turns the path so that the pressed end is its last cell, where trimming begins. With a, b, c, d
// pressed at a and dragged to b, it becomes d, c, b, a, and Enter then trims it to d, c, b.
void LineDrawing::Reopen(DrawInfo& path) {
    path.knitting.Cancel();
    RevertClearLine(path);
    if (dragInfo.nowPixel->coor == path.draws.front()) std::ranges::reverse(path.draws);
    dragInfo.nowPixel = model.Pixel(path.draws.front());
}

// Takes back what Connect did: the record, the mark and the count at the host.
void LineDrawing::RevertClearLine(DrawInfo& path) {
    board.lineModeSnapShot.RemoveDrawInfo(path);
    path.isConnected = false;
    board.host->CompleteNode(-1);
    model.DrawsColor(path.draws, path.color, CellLook::Kind::Open);
}

void LineDrawing::NoteUndone(Coordinate cell) {
    if (std::erase(board.tutorial.TutorialReverseCoordinate, cell) > 0) Call(board.tutorial.OnRevertClearLine);
}

void LineDrawing::UpTouch() {
    // A mere tap leaves no path behind. Longer ones stay and can be resumed.
    if (dragInfo.nowDraw && dragInfo.nowDraw->draws.size() == 1) RemoveEndCoordinate(*dragInfo.nowDraw);
    board.EndDrawWork();

    // An undo lesson that is let go halfway goes on from the cell where the path now ends.
    TutorialHooks& lesson = board.tutorial;
    // With 2 cells left to undo, TutorialReverseReal[2] is added and TutorialCoorIdx becomes 3; a
    // release with those 3 left adds nothing more.
    const int left = static_cast<int>(lesson.TutorialReverseCoordinate.size());
    if (left == 0 || left == lesson.TutorialCoorIdx || left >= std::ssize(lesson.TutorialReverseReal)) return;
    lesson.TutorialReverseCoordinate.push_back(lesson.TutorialReverseReal[left]);
    lesson.TutorialCoorIdx = left + 1;
}

bool LineDrawing::LineModeAddCoordinate(Coordinate cell) {
    DrawInfo& path = *dragInfo.nowDraw;
    if (std::ssize(path.draws) >= dragInfo.nowNode->Length()) {
        board.display->Refuse();
        return false;
    }
    PixelNode& pixel = *model.Pixel(cell);
    // Another path that holds the cell is cut back to before it. This precedes Occupy, since the
    // removal clears the very links that Occupy sets.
    if (pixel.drawInfo) LineModeDrawListRefresh(*pixel.drawInfo, cell, true);
    Occupy(path, *dragInfo.nowNode, pixel);
    return true;
}

void LineDrawing::Occupy(DrawInfo& path, LineNode& startLine, PixelNode& pixel) {
    path.draws.push_back(pixel.coor);
    pixel.drawInfo = &path;
    // A point keeps its own line, whose length and colour are compared when paths are joined or
    // restored.
    if (!pixel.IsPoint()) pixel.lineNode = &startLine;
}

void LineDrawing::RemoveEndCoordinate(DrawInfo& path) {
    PixelNode& pixel = *model.Pixel(path.draws.back());
    path.draws.pop_back();
    pixel.drawInfo = nullptr;
    if (!pixel.IsPoint()) pixel.lineNode = nullptr;
}

// The cell must be on the path, or the loop would empty it and read past its start. Searching b in
// a, b, c, d leaves a, b, or just a with searchRefresh.
void LineDrawing::LineModeDrawListRefresh(DrawInfo& path, Coordinate search, bool searchRefresh) {
    while (path.draws.back() != search) RemoveEndCoordinate(path);
    if (searchRefresh) RemoveEndCoordinate(path);
}

void LineDrawing::LindModeDrawsClear(DrawInfo& path) {
    while (!path.draws.empty()) RemoveEndCoordinate(path);
}

void LineDrawing::LoadSnapShot() {
    LineModeSnapShot& snapshot = board.lineModeSnapShot;
    int remaining = static_cast<int>(model.lineNodes.size());
    for (LineModeSnapShot::LineInfo& record : snapshot.lineInfos) {
        // Earlier records are already on the board, so one that overlaps them fails too. Its id of
        // 0 is then saved with the snapshot.
        if (record.id > 0 && !CanRestore(record.line)) record.id = 0;
        if (record.id <= 0) continue;

        LineNode& startLine = *model.LineAt(record.line.front());
        DrawInfo& path = model.NewDrawInfo(record.id);
        path.color = startLine.color;
        for (const Coordinate cell : record.line) Occupy(path, startLine, *model.Pixel(cell));
        board.completion.LineComplete(path, false);
        --remaining;
    }
    snapshot.Save();
    // Restoring without animation doesn't report to the host, so the count is set once here.
    board.host->SetRemainNode(remaining);
}

// Accepts only what could have been drawn: free cells, each beside the last and none repeated,
// points at both ends and nowhere between, and as many cells as the line's length.
bool LineDrawing::CanRestore(const Cells& cells) const {
    for (size_t i = 0; i < cells.size(); ++i) {
        const PixelNode* pixel = model.Pixel(cells[i]);
        const bool isEnd = i == 0 || i + 1 == cells.size();
        if (!pixel || pixel->drawInfo || pixel->IsPoint() != isEnd) return false;
        if (i > 0 && (!AreNeighbours(cells[i - 1], cells[i]) || Holds({cells.data(), i}, cells[i]))) return false;
    }
    const LineNode& first = *model.LineAt(cells.front());
    return first.Length() == std::ssize(cells) && AreAlike(first, *model.LineAt(cells.back()));
}
