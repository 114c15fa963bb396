/*
 * Fills one row of the favorability tab; whether the row is visible and whether it is locked are
 * set independently.
 */
#include "yarn/info/UI_Node_Favorability_Info.h"

REGISTER_COMPONENT(UI_Node_Favorability_Info);

void UI_Node_Favorability_Info::Setup(std::string contentName, int needValue) const {
    contentNameText->SetText(std::move(contentName));
    needValueText->SetText(std::to_string(needValue));
}

void UI_Node_Favorability_Info::SetActiveAndUnLock(bool active, bool unlocked) {
    SetActive(active);
    SetUnlock(unlocked);
}
