// All about one yarn character, owned or not. Here it is given potions, and made the main yarn.
#pragma once

#include <memory>

#include "engine/widgets/Toggle.h"
#include "ui/PopupBase.h"
#include "yarn/info/FavorabilityTab.h"
#include "yarn/info/YarnAbilityRow.h"
#include "yarn/info/YarnExpPanel.h"

class Pop_YarnInfo : public PopupBase {
public:
    // The page below sets these while it is shown.
    Action changeYarnCallback;
    Action applyExpCallback;

    // Does nothing for an id that the table lacks. `disableBtn` hides the main-yarn button.
    void Open(int yarnId, Action onClosing, bool disableBtn);
    void SetMainYarnCallback(Action callback) { changeYarnCallback = std::move(callback); }

private:
    void OnLoad() override;
    void OnClosing() override;

    void SetupYarnInfo();
    void DropChosenPotions();
    // With a level above the yarn's own, the values at that level are shown beside the present ones.
    void AbilityInfoUpdate(int targetLevel) const;
    void RefreshMainYarn() const;
    void ShowTab(bool skills) const;

    void AskForMainYarn();
    void InstallMainYarn();
    void AskToApplyExp();
    void ApplyExp();
    void OnExpApplied(bool levelRose);

    Child<Node> yarnPivot{this, "yarnPivot"};
    Child<Label> yarnName{this, "yarnName"};
    Child<Label> yarnDesc{this, "yarnDesc"};
    Child<Image> yarnRateIcon{this, "yarnRateIcon"};
    Child<Image> yarnTypeIcon{this, "yarnTypeIcon"};
    Child<Toggle> skillInfoBtn{this, "skillInfoBtn"};
    Child<Node> skillInfoTab{this, "skillInfoTab"};
    Child<FavorabilityTab> favorabilityTab{this, "favorabilityTab"};
    Children<YarnAbilityRow> abilitySlots{this, "abilitySlot"};
    Child<YarnExpPanel> expPanel{this, "expPanel"};
    Child<Button> mainYarnBtn{this, "mainYarnBtn"};
    Child<Button> applyExpBtn{this, "applyExpBtn"};
    Child<Particles> yarnLevelupPs{this, "yarnLevelupPs"};
    Child<Particles> expApplyPs{this, "expApplyPs"};

    const YarnData* yarnData = nullptr;
    std::shared_ptr<UserYarnData> userYarnData;  // null when it is not owned
    Action closeCallback;
};
