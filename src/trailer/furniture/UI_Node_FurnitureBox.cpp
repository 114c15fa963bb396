/*
 * Fills a shop slot with its box, prices and marks.
 */
#include "trailer/furniture/UI_Node_FurnitureBox.h"

#include "data/trailer/TrailerRules.h"
#include "engine/text/Format.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(UI_Node_FurnitureBox);

void UI_Node_FurnitureBox::SetBox(int boxId, bool isNew) {
    const auto cost = TrailerRules::GetBoxOpenCost(boxId);
    // SetEmpty hides the button and the same cell may later get a box, so it has to be shown again
    // here.
    onClickBtn->SetActive(true);
    boxImage->SetSprite(IconMgr::GetIcon(boxId));
    newMark->SetActive(isNew);
    gemPriceText->SetText(FormatValue(cost.beads, "#,0"));
    voravaPriceText->SetText(FormatValue(cost.vorava, "#,0"));
}

void UI_Node_FurnitureBox::SetSelectMark(bool isSelectMode, bool isSelect) {
    deleteIcon->SetActive(isSelectMode);
    selectMark->SetActive(isSelect);
}
