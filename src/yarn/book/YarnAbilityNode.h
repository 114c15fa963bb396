// An ability's icon and values, on a button that asks its host for a tooltip. The host fills them in.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class YarnAbilityNode : public Component {
public:
    Child<Image> abilityIcon{this, "abilityIcon"};
    Child<Label> abilityValueText{this, "abilityValueText"};
    OptionalChild<Label> abilityItemCountText{this, "abilityItemCountText"};
    Action onTooltip;

private:
    void OnLoad() override;

    Child<Button> tooltipBtn{this, "."};
};
