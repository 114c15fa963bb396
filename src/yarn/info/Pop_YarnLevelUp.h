// Asks whether to give a yarn the chosen potions, and names the price.
#pragma once

#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

// A confirmation with two outcomes, held as callbacks from Open until one is used. It applies
// nothing itself: the potions and the price come from the caller, and the request is left to
// onApply.
class Pop_YarnLevelUp : public PopupBase {
public:
    static void Create(std::function<void(Pop_YarnLevelUp*)> instanceCall) {
        PopupBase::Create("Pop_Yarn_LevelUp", std::move(instanceCall));
    }

    // Exactly one of the callbacks runs.
    void Open(int yarnId, const std::vector<ItemContent>& applyPotions, int needVorava, Action onApply,
              Action onCancel);

private:
    void OnLoad() override;
    // Any closing counts as a cancel unless Apply has cleared the callback.
    void OnClosing() override { Call(std::exchange(cancelCallback, nullptr)); }
    void Apply();

    // These four lists are read with the same index, so each item needs an image, a count and a
    // name at its own position.
    Children<Node> candyItems{this, "candyItem"};
    Children<Image> candyImgs{this, "candyImg"};
    Children<Label> candyCountTexts{this, "candyCountText"};
    Children<Label> candyNameTexts{this, "candyNameText"};
    Child<Label> contentText{this, "contentText"};
    Child<Label> haveVoravaPointText{this, "haveVoravaPointText"};
    Child<Label> needVoravaPointText{this, "needVoravaPointText"};
    Child<Button> applyBtn{this, "applyBtn"};
    Action applyCallback;
    Action cancelCallback;
};
