// The lobby's friends popup, with a tab each for the friends, for finding players and for the requests received.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "foundation/ComponentPool.h"
#include "meta/friends/FriendNode.h"
#include "meta/friends/FriendSearchBar.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

// Keeps what its tabs show, except for the friends, who are in UserInfo::friendDatas. Rows report
// back through the two public methods; both identify the player by the record handed in, not by a
// row, since rows are rebuilt on each redraw.
class Pop_Friends : public PopupBase {
public:
    using FriendNodeType = FriendNode::FriendNodeType;

    // Opens the menu of a row at its height, beside the row: below it, or above it where below would leave the list.
    void SetTooltip(FriendNodeType nodeType, const FriendData& friendData, Vec2 position);
    // Drops an answered request from the list and redraws; it sends nothing itself.
    void RequestAnswered(const FriendData& data, bool accept);

private:
    void OnLoad() override;
    void OnOpen() override;
    void OnClosing() override { nodePool.SetDestroyAll(false); }
    void OnDisable() override;

    void InitialSetting();
    // Resets the order and the scroll position, which ShowTab alone leaves untouched.
    void SelectTab(FriendNodeType selected);
    void GetFriendList(OneMessage::FriendListType friendListType);
    // Stores a reply without drawing it; the caller redraws.
    void TakeFriendList(OneMessage::FriendListType friendListType, const OneMessage::FriendList& reply);
    void GetSearchList(OneMessage::SearchType searchType, const std::string& searchValue);
    void TakeSearchList(OneMessage::SearchType searchType, const OneMessage::FriendSearch& reply);

    void ShowTab();
    void ClearRows();
    void ShowRows(std::vector<FriendData> players);
    void CountSetting();
    void VisitTrailer();
    void OpenProfile(const FriendData& player, FriendNodeType status);

    Child<Toggle> btnFriendListTab{this, "btnFriendListTab"};
    Child<Toggle> btnFriendSearchTab{this, "btnFriendSearchTab"};
    Child<Toggle> btnFriendRequestTab{this, "btnFriendRequestTab"};
    Child<Button> btnFriendInvite{this, "btnFriendInvite"};
    Child<Button> btnMyInfo{this, "btnMyInfo"};
    Child<Button> btnSendAll{this, "btnSendAll"};
    Child<Node> friendButtons{this, "friendButtons"};
    Child<FriendSearchBar> searchBar{this, "searchBar"};
    Child<ScrollView> scrollview{this, "scrollview"};
    Child<Node> emptyNote{this, "emptyNote"};
    Child<Label> txtFriendCount{this, "txtFriendCount"};
    Child<Label> txtRequestCount{this, "txtRequestCount"};
    Child<Label> txtUsername{this, "txtUsername"};
    Child<Label> txtUsercode{this, "txtUsercode"};
    Child<FriendNode> friendNode{this, "friendNode"};

    // Parent switch of the row menu: activating it shows the menu, and a tap on it closes the
    // menu.
    Child<Button> bgTooltip{this, "bgTooltip"};
    Child<Node> tooltip{this, "tooltip"};
    Child<Node> tooltipMenu{this, "tooltipMenu"};
    Child<Node> tooltipTail{this, "tooltipTail"};
    Child<Button> btnTooltipDetails{this, "btnTooltipDetails"};
    Child<Button> btnTooltipTrailer{this, "btnTooltipTrailer"};
    Child<Button> btnTooltipDelete{this, "btnTooltipDelete"};

    ComponentPool<FriendNode> nodePool;
    // The player whose row menu was opened last, copied because the row may be gone before a
    // button is pressed.
    FriendData tooltipPlayer;
    FriendNodeType tab = FriendNodeType::LIST;
    // The field that ShowRows sorts by: the nickname after a tab is selected, the uuid after a
    // search reply.
    std::string FriendData::* rowOrder = &FriendData::nickname;
    std::vector<FriendData> recommendList;
    // Results of the last search by name, shown instead of the recommendations while not empty.
    // Cleared when the popup is disabled.
    std::vector<FriendData> searchList;
    // Players waiting for an answer, without those who are friends already.
    std::vector<FriendData> requestList;
    // When each list was last received, in server time.
    int64_t listTime = 0;
    int64_t recommendTime = 0;
    int64_t requestTime = 0;
};
