/*
 * Keeps the current tool and a separate brush for the pen and the eraser, with one set of shape
 * toggles serving both. Toggle order must follow the Tool enum, as the index is cast to it.
 */
#include "userstage/editor/ToolBar.h"

REGISTER_COMPONENT(ToolBar);

void ToolBar::OnLoad() {
    for (int i = 0; i < toolToggles.size(); ++i) toolToggles[i]->onClick.Add(this, [this, i] { OnSelectTool(i); });
    for (int i = 0; i < shapeToggles.size(); ++i) shapeToggles[i]->onClick.Add(this, [this, i] { OnSelectShape(i); });
    shapeSelecter->outTouchEvent.Add(this, [this] { shapeSelecter->SetActive(false); });
}

void ToolBar::OnSelectTool(int index) {
    const Tool before = std::exchange(toolMode, static_cast<Tool>(index));
    shapeSelecter->SetActive(toolMode == before && HasBrush());
    // toolMode is already the new one, so this marks that tool's own brush.
    shapeToggles[Brush()]->SetIsOnWithoutNotify(true);
    Node* picker = shapeSelecter->node;
    picker->SetWorldPosition({toolToggles[index]->node->WorldPosition().x, picker->WorldPosition().y});
    onToolSelected.Raise();
}

void ToolBar::OnSelectShape(int index) {
    (toolMode == Tool::Eraser ? removeShapeIndex : drawShapeIndex) = index;
    shapeSelecter->SetActive(false);
}
