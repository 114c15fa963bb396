/*
 * Derives what is shown from dragInfo, so callers update nowNode, nowDraw and cursorCoor first.
 * The lights, cursor and bubble are plain state here; only the flash on the picked ends goes to
 * the display.
 */
#include "board/rules/DrawMarkers.h"

#include "board/rules/BoardRules.h"
#include "foundation/SoundMgr.h"

void DrawMarkers::SetLight(bool on) {
    // The ban freezes the lights as they are, whether they were to go on or off.
    if (board.tutorial.lightOffBan) return;
    const LineNode* line = dragInfo.nowNode;
    if (guideOff || !line || !on) {
        startLight = endLight = std::nullopt;
    } else if (!line->success) {
        startLight = line->GetPoint(false);
        endLight = line->GetPoint(true);
    }
}

void DrawMarkers::LineModeSetLight(bool on) {
    if (board.tutorial.lightOffBan) return;
    if (guideOff || !dragInfo.nowDraw || !on) {
        startLight.reset();
        return;
    }
    const Cells& path = dragInfo.nowDraw->draws;
    startLight = path.empty() ? dragInfo.cursorCoor : path.front();
    if (path.size() > 1 && model.Pixel(path.back())->IsPoint()) endLight = path.back();
}

void DrawMarkers::SetCursor(bool moveHand) {
    cursorShown = dragInfo.nowNode != nullptr;
    // Without moveHand the cursor keeps its last position.
    if (cursorShown && moveHand) cursorPosition = model.CoordinateToPosition(dragInfo.cursorCoor);
}

void DrawMarkers::ChangeSelectPoint() {
    for (const auto& light : {startLight, endLight}) {
        if (light) board.display->PlayAt("effect/pointSelect", *light);
    }
    SoundMgr::Play("pointSelect");
}

void DrawMarkers::SetDrawingCount(const LineNode* lineNode) {
    if (!lineNode || hideNumber) {
        bubble = {"X", Bubble::Urgency::Full};
    } else if (SpecialBlock::IsAttack(lineNode->BlockType())) {
        bubble = {.attack = lineNode->BlockType()};
    } else {
        SetDrawingCount(static_cast<int>(lineNode->draws.size()), lineNode->Length());
        // Only the text is replaced, so the urgency still tells how far the drawing has come.
        if (lineNode->BlockType() == SpecialBlock::Type::QuestBlock) bubble.text = "?";
    }
}

// Assigning a new bubble also resets the urgency and any attack. For a length of 7 the integer
// limit is 14 / 3 = 4: four drawn cells show "3" and Near, seven show "0" and Full.
void DrawMarkers::SetDrawingCount(int drawCount, int lineLength) {
    bubble = {std::to_string(lineLength - drawCount)};
    if (drawCount >= 2 * lineLength / 3) bubble.urgency = Bubble::Urgency::Near;
    if (drawCount >= lineLength) bubble.urgency = Bubble::Urgency::Full;
}
