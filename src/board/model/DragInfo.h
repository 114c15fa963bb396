// The state of the press or drag in progress.
#pragma once

#include "board/model/PixelNode.h"

struct DragInfo {
    void Init() { *this = {}; }
    void EndDrag() {
        dragFlag = false;
        dragDir = {};
        edgeMovePos = Vec2(0);
    }

    PixelNode* nowPixel = nullptr;
    PixelNode* prevPixel = nullptr;
    Ref<LineNode> nowNode;   // the line being drawn
    Ref<LineNode> prevNode;  // outlasts the drawing, so that its path can be wiped when another line is begun
    DrawInfo* nowDraw = nullptr;
    DrawInfo* prevDraw = nullptr;
    Coordinate cursorCoor;  // where the next step starts

    bool dragFlag = false;
    Vec2 basePos{0};
    Vec2 edgeMovePos{0};  // the way the camera drifts while the cursor is near the board's edge

    // The stick.
    Coordinate dragDir;
    Vec2 VJPos{0};

    bool isOnAutoDraw = false;  // the auto drawer waits for a line to be picked
    PixelNode* autoDrawNode = nullptr;
};
