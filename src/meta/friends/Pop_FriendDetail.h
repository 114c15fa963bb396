// The profile card of a friend, of any other player or of the player.
#pragma once

#include "meta/friends/FriendNode.h"
#include "ui/PopupBase.h"

class Pop_FriendDetail : public PopupBase {
public:
    static void Create(std::function<void(Pop_FriendDetail*)> instanceCall);
    // Creates it, fills it and runs Init. Only a profile of the status LIST offers a gift.
    static void Present(const FriendData& player, FriendNode::FriendNodeType status = FriendNode::FriendNodeType::LIST,
                        Action onClose = {});

    FriendNode::FriendNodeType status = FriendNode::FriendNodeType::LIST;
    FriendData friendData;
    void Init() override;

private:
    void OnLoad() override;
    void OpenGallery();
    void OpenMoreInfo();
    void ShowYarn();
    void ShowGiftButton();

    Child<Button> btnGallery{this, "btnGallery"};
    Child<Button> btnShare{this, "btnShare"};
    Child<Button> btnSendFuzzet{this, "btnSendFuzzet"};
    Child<Button> btnMoreInfo{this, "btnMoreInfo"};
    Child<FriendPortrait> portrait{this, "portrait"};
    Child<Label> txtUsername{this, "txtUsername"};
    Child<Label> txtUsercode{this, "txtUsercode"};
    Child<Label> txtTopStage{this, "txtTopStage"};
    Child<Label> txtMedals{this, "txtMedals"};
    Child<Label> txtYarnName{this, "txtYarnName"};
    Child<Label> txtYarnData{this, "txtYarnData"};
};
