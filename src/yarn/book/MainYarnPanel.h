// The top of the yarn book: the main yarn with its abilities, the gauge of what it makes, and today's touch.
#pragma once

#include "engine/animation/Particles.h"
#include "yarn/book/YarnAbilityNode.h"

class UserYarnData;

// The panel stores no yarn, only the ability time and the timer, and reads the rest from the
// player state at each refresh.
class MainYarnPanel : public Component {
public:
    // Public because the book, not the panel, attaches the click that opens the info popup.
    Child<Button> InfoBtn{this, "InfoBtn"};

    // Pass true when the main yarn may have changed, so that its figure is built anew; false
    // updates only the texts, icons and gauge.
    void RefreshMainYarn(bool newFigure);

private:
    void OnLoad() override;
    void OnEnable() override;
    // Stops the gauge updates while the panel is disabled; OnEnable subscribes again.
    void OnDisable() override { tick.Cancel(); }

    void ShowGrowth(const UserYarnData& yarn) const;
    void ShowAbilities(const UserYarnData& yarn) const;
    void ShowAbilityTooltip(int slot) const;
    void UpdateDelegateYarnGauge() const;
    void YarnAbilityGet();
    void CheckFavorability() const;
    void Touch();

    Child<Node> yarnAvatarPosition{this, "yarnAvatarPosition"};
    Child<Label> yarnNameText{this, "yarnNameText"};
    Child<Label> yarnLevel{this, "yarnLevel"};
    Child<Label> yarnExp{this, "yarnExp"};
    Child<Image> yarnExpGauge{this, "yarnExpGauge"};
    // The index of a node is the ability slot that it shows.
    Children<YarnAbilityNode> abilityBtn{this, "abilityBtn"};
    Child<Image> typeIcon{this, "typeIcon"};
    Child<Label> typeText{this, "typeText"};
    Child<Image> rateIcon{this, "rateIcon"};
    Child<Image> rateBar{this, "rateBar"};
    Child<Label> rateText{this, "rateText"};
    // Exactly one of this and the empty gauge is active after a refresh that found a main yarn.
    Child<Node> yarnAbilityGaugeBase{this, "yarnAbilityGaugeBase"};
    Child<Node> yarnAbilityGaugeEmpty{this, "yarnAbilityGaugeEmpty"};
    Child<Image> yarnAbilityGauge{this, "yarnAbilityGauge"};
    Child<Label> yarnAbilityText{this, "yarnAbilityText"};
    Child<Button> getItemBtn{this, "getItemBtn"};
    Child<Node> getBtnPs{this, "getBtnPs"};
    Child<Node> yarnGaugeFullPs{this, "yarnGaugeFullPs"};
    Child<Button> delegateYarnBtn{this, "delegateYarnBtn"};
    Child<Node> favorabilityIcon{this, "favorabilityIcon"};
    Child<Particles> favorabilityPs{this, "favorabilityPs"};

    // Kept so that the tick each second needn't look up the ability.
    int64_t cachedAbilityTimeMs = 0;  // 0 when the yarn makes nothing
    Subscription tick;
};
