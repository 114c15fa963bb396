/*
 * Shows the special stages' bar and the refills of its auto drawer. Too few uses lead to the
 * purchase popup, and a booked ad reward starts a charging effect that a timer ends.
 */
#include "stageflow/bars/TKTopUI_Big.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "engine/time/Timers.h"

REGISTER_COMPONENT(TKTopUI_Big);

namespace {

constexpr float kRefillShownSeconds = 1.8f;

}  // namespace

void TKTopUI_Big::SetActive(bool active) {
    UntimedTopBar::SetActive(active);
    effectChargingItem->Stop();
    effectChaging->StopAndClear();
    chargingEffectOffDelay.Cancel();
}

void TKTopUI_Big::SetAutoLineUseEffect() {
    // The index goes round, with three effects 0, 1, 2, 0, so cells knitted in quick succession
    // overlap theirs. The list must not be empty.
    autoDrawUseEffects[effectIdx]->Play();
    effectIdx = (effectIdx + 1) % autoDrawUseEffects.size();
}

void TKTopUI_Big::ShowBuyPopup(int consumCount) {
    OfferPurchase({.title = DataMgr::GetString("_auto_connect_charge"),
                   .mainContent = DataMgr::GetString("_request_autodraw_charging"),
                   .subContent = Format(DataMgr::GetString("_request_autodraw_charging_sub"), Item().perAd)},
                  consumCount);
}

void TKTopUI_Big::OnRefilled() {
    effectChargingItem->SetIcon(Item().id);
    effectChargingItem->SetActive(true);
    effectChaging->Play();
    // Without this, an earlier refill's timer would cut the new effect short.
    chargingEffectOffDelay.Cancel();
    chargingEffectOffDelay = Timers::After(this, kRefillShownSeconds, [this] { effectChargingItem->Stop(); });
}
