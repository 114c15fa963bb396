/*
 * Fills a cell with a kind's looks and the pieces still free to pick, which the slots' share
 * lowers: 3 free of 4 with 1 selected reads "2/4".
 */
#include "trailer/furniture/UI_Node_Combine_Furniture.h"

#include "state/trailer/UserFurnitureData.h"
#include "trailer/furniture/FurnitureDisplay.h"

REGISTER_COMPONENT(UI_Node_Combine_Furniture);

void UI_Node_Combine_Furniture::SetContent(const UserFurnitureData& stock, int selected) {
    const int left = stock.CurrentCount() - selected;
    furnitureImage->SetSprite(FurnitureDisplay::Icon(stock.Data()));
    rateImage->SetSprite(FurnitureDisplay::Frame(stock.Data()));
    countText->SetText(fmt::format("{}/{}", left, stock.TotalCount()));
    nameText->SetText(stock.Name());
    checkObj->SetActive(selected > 0);
    // With none left the cell stays visible but can't be tapped.
    onClickBtn->SetInteractable(left > 0);
}
