/*
 * Fills one row with a player's data and forwards its buttons to FriendActions or the friends
 * popup. The handlers are attached once and read friendData at the time of the click, so a row can
 * be refilled for another player without attaching them again.
 */
#include "meta/friends/FriendNode.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "meta/friends/FriendActions.h"
#include "meta/friends/Pop_Friends.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(FriendNode);

void FriendNode::OnLoad() {
    btnBody->onClick.Add(this,
                         [this] { UIMgr::Instance->friends->SetTooltip(nodeType, friendData, node->WorldPosition()); });
    btnSendFuzzet->onClick.Add(this,
                               [this] { FriendActions::SendVorava(friendData.uuid, "_friends_already_processed"); });
    btnFriendRequest->onClick.Add(this, [this] { FriendActions::FriendRequest(friendData.uuid); });
    btnRequestAccept->onClick.Add(this, [this] { RequestAnswer(true); });
    btnRequestDecline->onClick.Add(this, [this] { RequestAnswer(false); });
}

void FriendNode::SetFriendNode(FriendNodeType type, const FriendData& data) {
    nodeType = type;
    friendData = data;
    node->name = data.nickname;
    portrait->Show(data);
    txtUserName->SetText(data.nickname);
    txtUserUUID->SetText(data.uuid);
    // Server time minus the last login, both in milliseconds: 10,000,000 minus 6,400,000 gives
    // 3,600,000, an absence of one hour.
    const auto absenceMs = static_cast<double>(UserInfo::nowServerMs() - data.loginDate);
    txtUserLoginDate->SetText(
        Format("{0}: {1}", DataMgr::GetString("_friends_lastlogin"), DataMgr::GetMilliSecondToTimeString(absenceMs)));
    txtUserTopStage->SetText(FriendPortrait::ProgressText(data));
    SetNodeStyle();
}

// Sets each button both ways, because the row may have served another list before. It has to run
// after nodeType and friendData are set, and whether a button can be pressed is only as fresh as
// the last call.
void FriendNode::SetNodeStyle() {
    btnSendFuzzet->SetActive(nodeType == FriendNodeType::LIST);
    btnSendFuzzet->SetInteractable(FriendActions::CanSendVorava(friendData.uuid));
    btnFriendRequest->SetActive(nodeType == FriendNodeType::SEARCH);
    btnFriendRequest->SetInteractable(FriendActions::CanRequest(friendData.uuid));
    btnRequestAccept->SetActive(nodeType == FriendNodeType::REQUEST);
    btnRequestDecline->SetActive(nodeType == FriendNodeType::REQUEST);
}

void FriendNode::RequestAnswer(bool accept) {
    // The reply handler captures the popup and a copy of the data, not the row, which may show
    // someone else or be gone by the time the reply comes. WhileAlive covers the popup itself.
    Pop_Friends* popup = UIMgr::Instance->friends.Get();
    FriendActions::RequestAnswer(friendData, accept,
                                 WhileAlive(popup, [=, data = friendData] { popup->RequestAnswered(data, accept); }));
}
