// The top bar of the special stages, with the auto drawer. Without its buttons it serves the player's own stages.
#pragma once

#include "stageflow/bars/TKInItemEffector.h"
#include "stageflow/bars/UntimedTopBar.h"

class TKTopUI_Big : public UntimedTopBar {
public:
    void SetActive(bool active) override;

    void BuyAutoDrawer_AD() { RefillForAd(); }
    // For each cell of an auto-drawn line, as it is knitted.
    void SetAutoLineUseEffect();

private:
    RefillableItem Item() const override { return RefillableItem::AutoDrawer(); }
    const char* KindKey() const override { return "_common_bigstage"; }
    void ShowBuyPopup(int consumCount) override;
    void OnRefilled() override;

    Child<TKInItemEffector> effectChargingItem{this, "effectChargingItem"};
    Child<Particles> effectChaging{this, "effectChaging"};
    Children<Particles> autoDrawUseEffects{this, "autoDrawUseEffect"};
    int effectIdx = 0;
    Subscription chargingEffectOffDelay;
};
