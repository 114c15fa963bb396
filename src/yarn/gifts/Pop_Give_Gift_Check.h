// Asks whether to give a yarn the chosen gifts.
#pragma once

#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

// A yes-or-no popup that knows nothing of how gifts are given: the caller passes the yarn, the
// counts and the action through UpdateContent once the instance exists. The callback is held until
// OK is clicked or another UpdateContent replaces it.
class Pop_Give_Gift_Check : public PopupBase {
public:
    static void Create(std::function<void(Pop_Give_Gift_Check*)> instanceCall) {
        PopupBase::Create("Pop_Give_Gift_Check", std::move(instanceCall));
    }

    void UpdateContent(int yarnId, int smallNum, int bigNum, Action onOk);

private:
    void OnLoad() override;

    Child<Label> messageText{this, "messageText"};
    Child<Label> smallNumText{this, "smallNumText"};
    Child<Label> bigNumText{this, "bigNumText"};
    Child<Node> smallGift{this, "smallGift"};
    Child<Node> bigGift{this, "bigGift"};
    Child<Button> okBtn{this, "okBtn"};
    Child<Button> cancelBtn{this, "cancelBtn"};
    Action callback;
};
