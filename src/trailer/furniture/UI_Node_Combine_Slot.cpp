/*
 * Keeps a pointer to the piece's data, not a copy, so the data must outlive its stay in the slot.
 */
#include "trailer/furniture/UI_Node_Combine_Slot.h"

#include "trailer/furniture/FurnitureDisplay.h"

REGISTER_COMPONENT(UI_Node_Combine_Slot);

void UI_Node_Combine_Slot::SetSlot(const FurnitureData& newPiece) {
    piece = &newPiece;
    rateImage->SetSprite(FurnitureDisplay::Frame(newPiece));
    furnitureImage->SetSprite(FurnitureDisplay::Icon(newPiece));
    SetActive(true);
}

void UI_Node_Combine_Slot::ClearNode() {
    // GetSelectCount and IsBaseFull read this pointer, so hiding the node alone wouldn't free the
    // slot.
    piece = nullptr;
    furnitureImage->SetSprite(Sprite());
    SetActive(false);
}
