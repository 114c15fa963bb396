/*
 * Clears both texts whenever the bar is shown or hidden.
 */
#include "stageflow/battle/bars/TKBottomUI_P20.h"

REGISTER_COMPONENT(TKBottomUI_P20);

void TKBottomUI_P20::SetActive(bool active) {
    node->SetActive(active);
    SetRoundText("");
    SetPassAbleCount("");
}
