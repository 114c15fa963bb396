// A potion in the list of the gift-making popup, which says what it shows.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/lists/ScrollHorizontalGroup.h"

class Pop_CreateGift;

class UI_Node_CreateGift : public Component, public IScrollGroupItem {
public:
    bool CompareActive(int index) override;
    void SetItem(int index) override;

private:
    void OnLoad() override;
    Pop_CreateGift& Popup() const;

    Child<Button> onClockBtn{this, "."};
    Child<Node> selectSlot{this, "selectSlot"};
    Child<Image> iconImage{this, "iconImage"};
    Child<Label> countText{this, "countText"};
    int potionId = 0;
};
