// The top bar of the timed stages: the time gauge, the combo, and a button for each of the first item slots.
#pragma once

#include "stageflow/bars/ComboMeter.h"
#include "stageflow/bars/TKInItemButton.h"
#include "stageflow/bars/TKInItemEffector.h"
#include "stageflow/bars/TopBar.h"

class TKTopUI_Basic : public TopBar {
public:
    TKTopUI_Basic();

    Children<TKInItemButton> tkInItembuttons{this, "itemButton"};

    void SetActive(bool active) override;
    // For a duel, which has no pause, no clock and no items; until the bar is shown anew.
    void ShowOnlyCombo() { ShowStageParts(false); }
    void SetTimeGauge(float reaminTime, float baseTime) override;

    void CashResetCombo() override;
    void SetComboGauge(float remainingComboTime) override;
    void ClearComboGauge() override { SetComboGauge(0); }
    void ComboTimePasse(float deltaTime) override;
    void AddComboGauge(int stack) override;
    void CancelCombo() override { combo.Reset(); }
    int AddComboCount(int add, int drawCount) override;
    int GetComboCount() override { return combo.count; }
    int GetComboCount_Quest() override { return 0; }
    int MaxCombo() const { return maxCombo; }

    // Hides every button and stops what is flying to them.
    void DeActiveStageItem();
    // Works out the uses for a new stage, and shows the buttons of those that have any, still empty.
    void SetUseAbleInItemCount();
    // Flies the uses into their buttons.
    Routine SetInItemEffect();
    // The main yarn's chance of a free use.
    void YarnBonus();

    // With `mustUse`, neither a shortage nor the end of the time refuses it.
    void UseRequestStageItem(int itemIdx, int consumCount, float remainTime, bool mapHackRuns, bool mustUse);
    void SetItemUseEffect(int btnIdx);
    void RePlaceStageItemCount(int itemIdx);
    void RePlaceStageItemCount();

private:
    void ShowStageParts(bool show);
    int ButtonCount() const;
    void ShowEmptyButton(int itemIdx);

    Children<Node> stageParts{this, "stagePart"};
    Child<Image> imgTimeGauge{this, "imgTimeGauge"};
    Child<Label> txtCombo{this, "txtCombo"};
    Children<Image> imgComboGauge{this, "imgComboGauge"};
    Children<Particles> effectComboGauges{this, "effectComboGauge"};
    Child<Particles> effectCombo{this, "effectCombo"};
    Child<Node> effectGround{this, "effectGround"};
    Children<TKInItemEffector> tkInItemEffectors{this, "itemEffector"};
    Child<TKInItemEffector> yarnAddItemEffect{this, "yarnAddItemEffect"};
    ComboMeter combo;
    int maxCombo = 0;
};
