// A collection's ability at its level and at the next, and the button that upgrades it.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

// Keeps just the id of its collection and reads level and ability anew for each redraw, so an
// upgrade leaves no copy here to update.
class Pop_AbilityDetail : public PopupBase {
public:
    // Runs after a successful upgrade, even if the popup has closed; the collection page sets it
    // while it is enabled.
    Action upgradeCallback;

    void Open(int id);

private:
    void OnLoad() override;
    void OnClosing() override { collectionLevelUpPs->StopAndClear(); }
    // 0 for a collection that the player has not completed.
    int Level() const;
    void RefreshInfo() const;
    void ShowPrice(int level) const;
    void CollectionUpgrade();
    void OnUpgraded();

    Child<Image> collectionSprite{this, "collectionSprite"};
    Child<Label> collectionName{this, "collectionName"};
    Child<Label> collectionAbilityDesc{this, "collectionAbilityDesc"};
    Child<Label> curAbilityDesc{this, "curAbilityDesc"};
    Child<Label> curAbilityLevel{this, "curAbilityLevel"};
    Child<Label> nextAbilityDesc{this, "nextAbilityDesc"};
    Child<Label> nextAbilityLevel{this, "nextAbilityLevel"};
    Child<Button> upgradeBtn{this, "upgradeBtn"};
    Child<Label> upgradeBtnText{this, "upgradeBtnText"};
    Child<Node> costLabel{this, "costLabel"};
    // The icon and the price with the same index show one cost of the upgrade.
    Children<Image> priceIcons{this, "priceIcon"};
    Children<Label> prices{this, "price"};
    Child<Particles> collectionLevelUpPs{this, "collectionLevelUpPs"};

    int collectionId = 0;
    // True from the sending of the request until its reply or failure; further taps on the button
    // are ignored meanwhile.
    bool isUpgrading = false;
};
