// The waiting room of every battle. It covers the screen while the play panel is set up behind it, and then shrinks
// away.
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "stageflow/battle/matching/TKMatchUserItem.h"
#include "ui/PopupBase.h"

class Pop_MatchingWaite : public PopupBase {
public:
    // The popup stays open: whoever cancels closes it.
    Action OnCancel;
    bool BanCancel = false;  // until the popup closes

    void SetMatchUserCounty(int count);
    // Shows GamePlayInfo's players, each in the place of their idx or else in their order.
    void SetUserInfo(bool appearAni, bool userServerIdx);
    void CloseAnimation();
    void OnButtonCancel();

    using PopupBase::Close;
    // The back key is the cancel button.
    bool Close(bool esc) override;

private:
    void OnLoad() override;
    void OnOpen() override;
    void OnClosing() override;
    Routine Uncover();

    Child<Node> imgMask{this, "imgMask"};
    Child<Node> popupBody{this, "popupBody"};
    Child<Image> imgSnapShoot{this, "imgSnapShoot"};
    TexturePtr textureSnapShoot;
    Child<Label> txtMatchingCount{this, "txtMatchingCount"};
    Children<TKMatchUserItem> matchUserItem{this, "matchUserItem"};
    Child<Button> btnCancel{this, "btnCancel"};
};
