// The ready popup of a special stage. Until the stage is bought it shows its two prices; after that, how far the
// player has come with it and the stock of auto drawers. Starting costs no play point.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "stageflow/popups/ReadyPopup.h"

class Pop_SpStageReady : public ReadyPopup {
public:
    enum class PopupState { SPECIAL, BUY };

    void Open(Sprite icon, Sprite ground, int stageTotalIdx, const StageData& stageData, Action startAction);
    void PopupSetting(PopupState state);
    void BuyBigStage(int stageId, bool isCash);

private:
    void OnLoad() override;
    void OnDisable() override;
    RefillableItem OwnItem() const override;
    void ShowStock() override;

    void OfferForSale(int stageTotalIdx);

    Child<Node> spBody{this, "spBody"};
    Child<Node> spBuy{this, "spBuy"};
    Child<Button> btnBuyWithVorava{this, "btnBuyWithVorava"};
    Child<Button> btnBuyWithBeads{this, "btnBuyWithBeads"};
    Child<Button> btnSPItemRemain{this, "btnSPItemRemain"};
    Child<Image> imgSpRect{this, "spBody/imgRect"};
    Child<Image> imgBuyRect{this, "spBuy/imgRect"};
    Child<Image> imgSpIcon{this, "spBody/imgStage"};
    Child<Image> imgBuyIcon{this, "spBuy/imgStage"};
    Child<Node> imgClearMark{this, "imgClearMark"};
    Child<Label> txtSp{this, "txtSp"};
    Child<Label> txtSpTitle{this, "txtSpTitle"};
    Child<Label> txtSpSize{this, "txtSpSize"};
    Child<Label> txtSpPercentage{this, "txtSpPercentage"};
    Child<Label> txtSpItemCount{this, "txtSpItemCount"};
    Child<Label> txtBuyUpper{this, "txtBuyUpper"};
    Child<Label> txtBuyLower{this, "txtBuyLower"};
    Child<Label> txtBuyTitle{this, "txtBuyTitle"};
    Child<Label> txtBuyVorava{this, "txtBuyVorava"};
    Child<Label> txtBuyBeads{this, "txtBuyBeads"};
};
