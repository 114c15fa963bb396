#include "trailer/furniture/UI_Node_FurnitureBox.h"

#include "data/trailer/TrailerRules.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(UI_Node_FurnitureBox);

void UI_Node_FurnitureBox::SetBox(int boxId, bool isNew) {
    const auto cost = TrailerRules::GetBoxOpenCost(boxId);
    onClickBtn->SetActive(true);
    boxImage->SetSprite(IconMgr::GetIcon(boxId));
    newMark->SetActive(isNew);
    gemPriceText->SetText(std::to_string(cost.beads));
    voravaPriceText->SetText(std::to_string(cost.vorava));
}

void UI_Node_FurnitureBox::SetSelectMark(bool isSelectMode, bool isSelect) {
    deleteIcon->SetActive(isSelectMode);
    selectMark->SetActive(isSelect);
}
