// The top bar of the line world, with the hint.
#pragma once

#include "stageflow/bars/UntimedTopBar.h"

class TKTopUI_Line : public UntimedTopBar {
public:
    void BuyHint_AD() { RefillForAd(); }

private:
    RefillableItem Item() const override { return RefillableItem::Hint(); }
    const char* KindKey() const override { return "_common_linestage"; }
    void ShowBuyPopup(int consumCount) override;
};
