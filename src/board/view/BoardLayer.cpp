/*
 * Paints one half of the board, chosen by content, through a BoardPainter made anew for each call.
 * The order of calls is the stacking order, later ones on top.
 */
#include "board/view/BoardLayer.h"

#include "board/Board.h"
#include "board/view/BoardPainter.h"

REGISTER_COMPONENT(BoardLayer);

void BoardLayer::Configure(Attributes& attributes) {
    attributes.Read("shows", content, {{"ground", Content::Ground}, {"points", Content::Points}});
}

void BoardLayer::OnLoad() {
    board = node->GetInParents<Board>();
}

void BoardLayer::Paint(Painter& painter) {
    // Without a loaded picture there is nothing to paint.
    if (!board->model.currentData) return;
    BoardPainter picture(board->model, painter);
    if (content == Content::Ground) {
        picture.PaintCells();
        // Solutions go beneath the paths, so drawn yarn covers them.
        if (board->items.mapHackTimer.Active()) picture.PaintSolutions();
        picture.PaintPaths();
    } else {
        picture.PaintGuides();
        picture.PaintPoints(board->markers.hideNumber);
        if (board->dragInfo.isOnAutoDraw) picture.PaintAutoDrawMarks();
    }
}
