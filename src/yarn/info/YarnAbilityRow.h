// One ability slot of the yarn popup: what the ability does, and what it would do at the level being previewed.
#pragma once

#include "data/tables/YarnTables.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class YarnAbilityRow : public Component {
public:
    // Without an ability the slot is empty; without a next one it shows the plain value.
    void Show(const AbilityData* ability, const AbilityData* next) const;

private:
    Child<Node> emptySlot{this, "emptySlot"};
    Child<Node> abilityRoot{this, "abilityRoot"};
    Child<Image> abilityIcon{this, "abilityIcon"};
    Child<Label> abilityDesc{this, "abilityDesc"};
    Child<Label> abilityValue{this, "abilityValue"};
    Child<Node> abilityLevelUpRoot{this, "abilityLevelUpRoot"};
    Child<Label> abilityPrevValue{this, "abilityPrevValue"};
    Child<Label> abilityNextValue{this, "abilityNextValue"};
};
