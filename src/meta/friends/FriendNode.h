// The row of one player in the friends popup, with the buttons that suit the list it is in.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "meta/friends/FriendPortrait.h"

// Keeps its own copy of one player's data together with the kind of list it stands in.
// SetFriendNode stores both and then styles the buttons from them, so it must be called before the
// row is of use.
class FriendNode : public Component {
public:
    // LIST offers the gift, SEARCH the friend request, and REQUEST the accept and decline buttons.
    enum class FriendNodeType { LIST, SEARCH, REQUEST };

    void SetFriendNode(FriendNodeType type, const FriendData& data);

private:
    void OnLoad() override;
    void SetNodeStyle();
    void RequestAnswer(bool accept);

    Child<FriendPortrait> portrait{this, "portrait"};
    Child<Label> txtUserName{this, "txtUserName"};
    Child<Label> txtUserUUID{this, "txtUserUUID"};
    Child<Label> txtUserLoginDate{this, "txtUserLoginDate"};
    Child<Label> txtUserTopStage{this, "txtUserTopStage"};
    Child<Button> btnBody{this, "."};
    Child<Button> btnSendFuzzet{this, "btnSendFuzzet"};
    Child<Button> btnFriendRequest{this, "btnFriendRequest"};
    Child<Button> btnRequestDecline{this, "btnRequestDecline"};
    Child<Button> btnRequestAccept{this, "btnRequestAccept"};

    FriendNodeType nodeType = FriendNodeType::LIST;
    FriendData friendData;
};
