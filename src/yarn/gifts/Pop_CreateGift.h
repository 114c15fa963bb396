// Mixes potions into a gift for the yarns. A potion that is in the mix can't be taken back.
#pragma once

#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"
#include "ui/lists/ScrollHorizontalGroup.h"

class Pop_CreateGift : public PopupBase {
public:
    static void Create(std::function<void(Pop_CreateGift*)> instanceCall = {}) {
        PopupBase::Create("Pop_Create_Gift", std::move(instanceCall));
    }

    // The ids of those that the player owns, by kind.
    std::vector<int> userPotions;

    int ChosenCount(int potionId) const;
    void Choose(int potionId);

private:
    void OnLoad() override;
    void OnOpen() override { InitContent(); }
    // Lists the potions anew, with an empty mix.
    void InitContent();
    int CurrentPoint() const;
    void ShowPoints() const;
    void MakeGift();
    void ShowResult(const ItemContent& gift) const;

    Child<Image> gaugeFill{this, "gaugeFill"};
    Child<Label> smallGiftNumText{this, "smallGiftNumText"};
    Child<Label> bigGiftNumText{this, "bigGiftNumText"};
    Child<Label> currentPointText{this, "currentPointText"};
    Child<Label> createMsgText{this, "createMsgText"};
    Child<Button> createBtn{this, "createBtn"};
    Child<ListView> scrollView{this, "scrollView"};
    Child<ScrollHorizontalGroup> group{this, "group"};
    Child<Node> noPotions{this, "noPotions"};
    Child<Node> resultUI{this, "resultUI"};
    Child<Button> resultCloseBtn{this, "resultCloseBtn"};
    Child<Image> resultIcon{this, "resultIcon"};
    Child<Label> resultNumText{this, "resultNumText"};

    std::vector<ItemContent> selectPotions;  // in the order in which they were first chosen
};
