// One in-game item of a ready popup: its count or its unlimited mark, and a tooltip when it is tapped.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

class QFItemToogle : public Component {
public:
    static constexpr float kTooltipWidth = 540;

    bool useUnlimite = false;

    void SetBlind(bool blind) { imgBlind->SetActive(blind); }
    // While `useUnlimite` is set, the mark is shown instead.
    void SetCount(std::string count);

private:
    void Configure(Attributes& attributes) override { attributes.Read("itemBubbleKey", itemBubbleKey); }
    void OnLoad() override;

    std::string itemBubbleKey;
    Child<Button> button{this, "."};
    Child<Node> imgBlind{this, "imgBlind"};
    Child<Node> imgUnlimited{this, "imgUnlimited"};
    Child<Label> txtRemainCout{this, "txtRemainCout"};
};
