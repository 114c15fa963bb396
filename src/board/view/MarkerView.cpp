/*
 * Copies the board's marker state onto the scene once per late update. Lights and cursor are
 * placed afresh each time, while the bubble is rewritten only when its content differs from the
 * one last shown.
 */
#include "board/view/MarkerView.h"

#include "board/Board.h"

REGISTER_COMPONENT(MarkerView);

void MarkerView::Configure(Attributes& attributes) {
    attributes.Read("countColors", countColors);
}

void MarkerView::OnLoad() {
    board = node->GetInParents<Board>();
}

void MarkerView::OnLateUpdate() {
    const DrawMarkers& markers = board->markers;
    PlaceLight(*startLight, markers.startLight);
    PlaceLight(*endLight, markers.endLight);

    trfCursor->SetActive(markers.cursorShown);
    amtCursorCountBubble->SetActive(markers.cursorShown);
    if (!markers.cursorShown) return;
    trfCursor->SetWorldPosition(markers.cursorPosition);
    // The cursor sits in the world but the bubble on the canvas, so the position goes through the
    // board's camera.
    amtCursorCountBubble->node->SetWorldPosition(board->camera->WorldToCanvas(markers.cursorPosition));
    // An empty shownBubble differs from any bubble, so the first one is always shown. Hiding the
    // cursor keeps it, so an unchanged bubble returns without a new trigger.
    if (shownBubble != markers.bubble) ShowBubble(shownBubble.emplace(markers.bubble));
}

void MarkerView::PlaceLight(Node& light, std::optional<Coordinate> cell) const {
    light.SetActive(cell.has_value());
    if (cell) light.SetWorldPosition(board->model.CoordinateToPosition(*cell));
}

void MarkerView::ShowBubble(const DrawMarkers::Bubble& bubble) {
    const bool attack = SpecialBlock::IsAttack(bubble.attack);
    imgCursorInItem->SetActive(attack);
    if (attack) imgCursorInItem->SetSprite(fmt::format("board/attack_{}", static_cast<int>(bubble.attack)));
    txtRemainDrawCount->SetText(bubble.text);
    // The urgency indexes countColors, and at() throws when the attribute lists too few colours.
    txtRemainDrawCount->color = countColors.at(static_cast<size_t>(bubble.urgency));
    amtCursorCountBubble->SetTrigger("bubble");
}
