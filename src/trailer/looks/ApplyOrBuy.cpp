/*
 * Shows one of two buttons, and disables applying for what is already in use.
 */
#include "trailer/looks/ApplyOrBuy.h"

REGISTER_COMPONENT(ApplyOrBuy);

void ApplyOrBuy::Offer(bool isOwned, bool isInUse) {
    applyBtn->SetActive(isOwned);
    applyBtn->SetInteractable(!isInUse);
    buyBtn->SetActive(!isOwned);
}
