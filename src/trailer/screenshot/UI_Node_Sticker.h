// A cell of the sticker list: one of the player's yarns, marked while its sticker is in the scene.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/lists/ScrollHorizontalGroup.h"

class UI_Node_Sticker : public Component, public IScrollGroupItem {
public:
    Child<Button> onClickBtn{this, "."};
    Child<Image> yarnIcon{this, "yarnIcon"};
    Child<Node> usingSign{this, "usingSign"};
    int index = 0;  // in the player's list of yarns
    Event<> onReload;

    bool CompareActive(int yarnIndex) override;
    void SetItem(int yarnIndex) override;
};
