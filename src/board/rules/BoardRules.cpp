/*
 * Swaps the picture on the board, picks the way of drawing that the map calls for, and wipes what
 * the last drawing left in dragInfo and the markers.
 */
#include "board/rules/BoardRules.h"

#include "board/GamePlayInfo.h"
#include "state/UserInfo.h"

BoardPart::BoardPart(BoardRules& board) : board(board), model(board.model), dragInfo(board.dragInfo) {}

void BoardRules::SetPicture(const FrameData& frameData) {
    ClearPicture();
    const bool inChapter = GamePlayInfo::GameMode == OneMessage::Stage;
    model.NodeSetting(frameData, inChapter ? Backdrop::OfStage(UserInfo::stageTotalIdx(), frameData.height)
                                           : Backdrop(Backdrop::ColorSet::Blue, frameData.height));
    if (GamePlayInfo::GameMode == OneMessage::C4_MODE || GamePlayInfo::GameMode == OneMessage::PVP_MODE) {
        miniPicture.Build(GamePlayInfo::FrameDatas, {frameData.width, frameData.height});
    }
}

void BoardRules::ClearPicture() {
    dragInfo.Init();
    markers.startLight = markers.endLight = std::nullopt;
    markers.cursorShown = false;
    // The queues hold plain pointers to the model's blocks, so they are emptied before
    // model.Clear.
    bombs.Reset();
    items.Reset();
    miniPicture.Clear();
    model.Clear();
}

Drawing& BoardRules::CurrentDrawing() {
    if (UserInfo::isLineMap()) return lineMode;
    return puzzleMode;
}

void BoardRules::EndDrawWork() {
    // prevDraw is left alone, since the next LineDrawing::DownTouch needs it to clear an
    // unfinished path. nowNode must be null before SetCursor runs, which otherwise shows the
    // cursor.
    dragInfo.nowDraw = nullptr;
    dragInfo.nowNode = nullptr;
    dragInfo.nowPixel = nullptr;
    dragInfo.prevPixel = nullptr;
    markers.SetLight(false);
    markers.SetCursor(false);
}
