// What the bars of the stages without a clock share: the stage's labels, and the button of their one refillable item.
#pragma once

#include <string>

#include "stageflow/RefillableItem.h"
#include "stageflow/bars/TKInItemButton.h"
#include "stageflow/bars/TopBar.h"
#include "ui/SystemPopup.h"

class UntimedTopBar : public TopBar {
public:
    Child<TKInItemButton> btnItem{this, "btnItem"};
    Child<Button> btnADCharging{this, "btnADCharging"};

    // The number and the description take each other's place.
    void SetStageNo();
    void SetDescript(std::string text);
    void SetStageName();
    void SetStageName(std::string stageName) { txtStageName->SetText(std::move(stageName)); }

    void ShowItemButtons(bool shown);
    // Works out the item's uses for a new stage, and shows them.
    void SetUseAbleInItemCount();
    void ShowCount(int addCount = 0);

    // With too few uses left it offers to buy some.
    void UseRequestStageItem(int itemIdx, int consumCount);

protected:
    virtual RefillableItem Item() const = 0;
    virtual const char* KindKey() const = 0;
    virtual void ShowBuyPopup(int consumCount) = 0;
    virtual void OnRefilled() {}

    // Says so when it is.
    bool RefuseIfFull() const;
    void RefillForAd();
    void OfferPurchase(SystemPopup::ConsumeSetting texts, int consumCount) const;

private:
    Child<Label> txtStageNo{this, "txtStageNo"};
    Child<Label> txtDescript{this, "txtDescript"};
    Child<Label> txtStageName{this, "txtStageName"};
    Child<Label> txtChargingCount{this, "txtChargingCount"};
};
