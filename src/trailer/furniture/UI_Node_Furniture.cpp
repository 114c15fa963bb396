/*
 * Fills a cell of the book, where a piece that isn't owned loses its icon and rate frame but keeps
 * its name, size and points.
 */
#include "trailer/furniture/UI_Node_Furniture.h"

#include "state/UserInfo.h"
#include "trailer/furniture/FurnitureDisplay.h"

REGISTER_COMPONENT(UI_Node_Furniture);

void UI_Node_Furniture::SetContent(const FurnitureData& piece) {
    const bool isOwned = UserInfo::ContainsFurniture(piece.id);
    emptyFrame->SetActive(!isOwned);
    rateImage->SetActive(isOwned);
    rateImage->SetSprite(FurnitureDisplay::Frame(piece));
    // Cells are reused, so the icon of an earlier piece has to be cleared.
    furnitureImage->SetSprite(isOwned ? FurnitureDisplay::Icon(piece) : Sprite());
    nameText->SetText(FurnitureDisplay::Name(piece.id));
    sizeText->SetText(fmt::format("{}x{}", piece.size.x, piece.size.y));
    pointText->SetText(std::to_string(piece.point));
}
