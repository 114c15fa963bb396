/*
 * Runs the three tabs of the friends popup from lists that are kept between visits to a tab.
 * SelectTab draws what is held at once and, if that is too old, clears the rows and sends a
 * request; the reply is stored with its time and drawn by ShowTab. ShowTab draws the tab that is
 * current at that moment, so a late reply does not bring back a tab the player has left. The
 * friends themselves are in UserInfo, shared with other code, while the requests, recommendations
 * and search results belong to the popup. The row menu and the profile work on a copy of the
 * chosen player.
 */
#include "meta/friends/Pop_Friends.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Image.h"
#include "meta/friends/FriendActions.h"
#include "meta/friends/Pop_FriendDetail.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_Friends);

namespace {

constexpr const char* dailyKey = "friends";
constexpr int maxRequestCount = 50;
// How long a received list is shown before a visit to its tab asks for it again.
constexpr int64_t baseCooldown = 30 * Define::secondToMs;
constexpr float kTailInside = 2;  // of the row menu's tail, under the edge of its bubble

// A list received at 100000 is still fresh at 129999 and stale at 130000. A time of 0 stands for
// never received and so counts as stale.
bool IsStale(int64_t receivedMs) {
    return UserInfo::nowServerMs() - receivedMs >= baseCooldown;
}

std::vector<FriendData> Parse(const Repeated<std::string>& entries) {
    std::vector<FriendData> players;
    for (const std::string& entry : entries) players.push_back(UserInfo::StringToFriendData(entry));
    return players;
}

// Builds the player's own record in the form used for friends, so that the same profile popup can
// show it. Without a main yarn its id and experience are 0, and the season id is given only if the
// pass is owned: an owned pass of season 12 gives 12, otherwise 0.
FriendData OwnRecord() {
    const auto mainYarn = UserInfo::TryGetUserYarn(UserInfo::delegateYarn.id());
    const SeasonPassInfo& season = UserInfo::seasonInfo();
    return {.uuid = UserInfo::Uuid(),
            .nickname = UserInfo::Name(),
            .yarnId = mainYarn ? mainYarn->ID() : 0,
            .yarnExp = mainYarn ? mainYarn->totalExp : 0,
            .medals = UserInfo::TotalMedal(),
            .seasonpass = season.ownedpass() ? season.seasonid() : 0,
            .topStageId = UserInfo::ClearedSpeedStage,
            .topItemStageId = UserInfo::CleardItemStage,
            .topLineStageId = UserInfo::CleardLineStage,
            .specialCount = UserInfo::CleardSpecialStage + 1};
}

}  // namespace

void Pop_Friends::OnLoad() {
    nodePool = ComponentPool(friendNode.Get());
    btnFriendListTab->onClick.Add(this, [this] { SelectTab(FriendNodeType::LIST); });
    btnFriendSearchTab->onClick.Add(this, [this] { SelectTab(FriendNodeType::SEARCH); });
    btnFriendRequestTab->onClick.Add(this, [this] { SelectTab(FriendNodeType::REQUEST); });
    btnFriendInvite->onClick.Add(this, FriendActions::Invite);
    btnSendAll->onClick.Add(this, FriendActions::SendVoravaToAll);
    // The status SEARCH keeps the gift button off the player's own profile.
    btnMyInfo->onClick.Add(this, [this] { OpenProfile(OwnRecord(), FriendNodeType::SEARCH); });
    searchBar->onSearch.Add(this, [this](const std::string& name) { GetSearchList(OneMessage::SEARCH_NAME, name); });
    // The menu's buttons get this handler besides their own, so a choice also closes the menu,
    // while a tap on the background does nothing else. Closing leaves tooltipPlayer as it is, and
    // the handlers below still read it.
    for (Button* button : {bgTooltip.Get(), btnTooltipDetails.Get(), btnTooltipTrailer.Get(), btnTooltipDelete.Get()}) {
        button->onClick.Add(this, [this] { bgTooltip->SetActive(false); });
    }
    btnTooltipDetails->onClick.Add(this, [this] { OpenProfile(tooltipPlayer, tab); });
    btnTooltipTrailer->onClick.Add(this, &Pop_Friends::VisitTrailer);
    btnTooltipDelete->onClick.Add(this, [this] { FriendActions::Remove(tooltipPlayer.uuid); });
    // Friend actions finish outside this popup; this redraws the rows, the counts and the send
    // button after them.
    FriendActions::changed.Add(this, &Pop_Friends::ShowTab);
}

void Pop_Friends::OnOpen() {
    txtUsername->SetText(DataMgr::GetString("_friends_username") + UserInfo::Name());
    txtUsercode->SetText(DataMgr::GetString("_friends_usercode") + UserInfo::Uuid());
    FriendActions::WatchInvitation();
    // Registered under a key, which OnDisable uses to take it out again.
    UserInfo::AddDailyRefreshAction(dailyKey, WhileAlive(this, [this] { SelectTab(FriendNodeType::LIST); }));
    InitialSetting();
}

void Pop_Friends::OnDisable() {
    UserInfo::RemoveDailyRefreshAction(dailyKey);
    searchList.clear();
}

void Pop_Friends::InitialSetting() {
    bgTooltip->SetActive(false);
    tab = FriendNodeType::LIST;
    ShowTab();
    // The requests are asked for first, whichever tab is shown, because their count is visible
    // from the start. Refused or not, it goes on to SelectTab, which asks for the friends if they
    // are stale.
    Request(NWMgr::senderM->FriendList(OneMessage::FRIEND_LIST_RESPONSE))
        .OnRefused(WhileAlive(this, [this](const OneMessage&) { SelectTab(FriendNodeType::LIST); }))
        .Then(WhileAlive(this, [this](const OneMessage& reply) {
            TakeFriendList(OneMessage::FRIEND_LIST_RESPONSE, reply.friendlist());
            SelectTab(FriendNodeType::LIST);
        }));
}

void Pop_Friends::SelectTab(FriendNodeType selected) {
    tab = selected;
    // Undoes the order by uuid that a search reply leaves behind.
    rowOrder = &FriendData::nickname;
    ShowTab();
    scrollview->ScrollToStart();

    // A list that has grown old is asked for again: its rows come with the reply, and none with a refusal.
    const bool isOld = tab == FriendNodeType::LIST      ? IsStale(listTime)
                       : tab == FriendNodeType::REQUEST ? IsStale(requestTime)
                                                        : searchList.empty() && IsStale(recommendTime);
    if (!isOld) return;
    // If the request is refused the list's time stays old, so the next visit to the tab asks
    // again.
    ClearRows();
    switch (tab) {
        case FriendNodeType::LIST: return GetFriendList(OneMessage::FRIEND_LIST_REGISTERED);
        case FriendNodeType::REQUEST: return GetFriendList(OneMessage::FRIEND_LIST_RESPONSE);
        case FriendNodeType::SEARCH: return GetSearchList(OneMessage::SEARCH_RECOMMEND, "");
    }
}

void Pop_Friends::GetFriendList(OneMessage::FriendListType friendListType) {
    Request(NWMgr::senderM->FriendList(friendListType))
        .QuietWhenRefused()
        .Then(WhileAlive(this, [=, this](const OneMessage& reply) {
            TakeFriendList(friendListType, reply.friendlist());
            ShowTab();
        }));
}

// The time is taken when the reply arrives, so the cooldown does not include the wait for it. Any
// type but FRIEND_LIST_REGISTERED is stored as the requests.
void Pop_Friends::TakeFriendList(OneMessage::FriendListType friendListType, const OneMessage::FriendList& reply) {
    if (friendListType == OneMessage::FRIEND_LIST_REGISTERED) {
        listTime = UserInfo::nowServerMs();
        UserInfo::friendDatas = Parse(reply.result());
    } else {
        requestTime = UserInfo::nowServerMs();
        requestList = Parse(reply.result());
        // Someone may be a friend already and still be among the requests; such a request has
        // nothing left to answer.
        std::erase_if(requestList, [](const FriendData& player) { return FriendActions::IsFriend(player.uuid); });
    }
}

void Pop_Friends::GetSearchList(OneMessage::SearchType searchType, const std::string& searchValue) {
    Request(NWMgr::senderM->FriendSearch(searchType, searchValue))
        .OnRefused(WhileAlive(this,
                              [this](const OneMessage& reply) {
                                  // Only a name that matches nobody empties the rows; other
                                  // refusals leave them as they are.
                                  if (reply.result() != OneMessage::RESULT_MISMATCH_USER) return;
                                  SystemUI::ShowToast(DataMgr::GetString("_friends_search_mismatch"));
                                  ShowRows({});
                              }))
        .Then(
            WhileAlive(this, [=, this](const OneMessage& reply) { TakeSearchList(searchType, reply.friendsearch()); }));
}

// Results of a name search and recommendations are kept apart, since ShowTab falls back on the
// recommendations when searchList is empty. Only recommendations set a time: a search by name does
// not make them any fresher.
void Pop_Friends::TakeSearchList(OneMessage::SearchType searchType, const OneMessage::FriendSearch& reply) {
    for (const std::string& uuid : reply.request()) UserInfo::friendRequestCooldowns.push_back(uuid);
    if (searchType == OneMessage::SEARCH_NAME) {
        SystemUI::ShowToast(DataMgr::GetString("_friends_search_complete"));
        searchList = Parse(reply.result());
    } else {
        recommendTime = UserInfo::nowServerMs();
        recommendList = Parse(reply.result());
    }
    // Must precede ShowTab, which sorts by it. It stays in force until a tab is selected.
    rowOrder = &FriendData::uuid;
    ShowTab();
    scrollview->ScrollToStart();
}

void Pop_Friends::RequestAnswered(const FriendData& data, bool accept) {
    const auto isRequester = [&](const FriendData& player) { return player.uuid == data.uuid; };
    std::erase_if(requestList, isRequester);
    // Once accepted, the player is a friend and no longer someone to find. After a rejection they
    // can still be in the search results.
    if (accept) std::erase_if(searchList, isRequester);
    ShowTab();
}

void Pop_Friends::ShowTab() {
    // Replies and friend actions may come while the popup is hidden. Their data is stored already,
    // and opening draws it.
    if (!IsActive()) return;
    searchBar->SetActive(tab == FriendNodeType::SEARCH);
    friendButtons->SetActive(tab == FriendNodeType::LIST);
    CountSetting();
    switch (tab) {
        // The code also selects this tab without a tap, on opening and on the daily refresh, so
        // its toggle is set here. The other two are entered only through their own toggles.
        case FriendNodeType::LIST: btnFriendListTab->SetIsOn(true); return ShowRows(UserInfo::friendDatas);
        case FriendNodeType::SEARCH: return ShowRows(searchList.empty() ? recommendList : searchList);
        case FriendNodeType::REQUEST: return ShowRows(requestList);
    }
}

// Takes the players by value, so that sorting leaves the stored lists in the order received. The
// sort is stable: two players with the same nickname keep their places relative to each other.
void Pop_Friends::ShowRows(std::vector<FriendData> players) {
    const auto precedes = [](const std::string& a, const std::string& b) { return Unicode::Compare(a, b) < 0; };
    std::ranges::stable_sort(players, precedes, rowOrder);

    nodePool.SetDestroyAll(true);
    for (const FriendData& player : players) {
        FriendNode* row = nodePool.GetObject(scrollview->Content(), true);
        row->SetActive(true);
        // The pool need not hand rows out in display order, so each goes to the end to follow the
        // sorted players.
        row->node->SetAsLastSibling();
        row->SetFriendNode(tab, player);
    }
    emptyNote->SetActive(players.empty());
}

// Until the reply, nothing is known: not even that there is nobody.
void Pop_Friends::ClearRows() {
    nodePool.SetDestroyAll(true);
    emptyNote->SetActive(false);
}

// Counts from the stored lists, not from the rows, so both numbers hold on every tab. One friend
// who can still be sent to is enough to enable the button.
void Pop_Friends::CountSetting() {
    txtFriendCount->SetText(Format("{0}/{1}", UserInfo::friendDatas.size(), Define::maxFriendCount));
    txtRequestCount->SetText(Format("{0}/{1}", requestList.size(), maxRequestCount));
    btnSendAll->SetInteractable(
        std::ranges::any_of(UserInfo::friendDatas, FriendActions::CanSendVorava, &FriendData::uuid));
}

void Pop_Friends::SetTooltip(FriendNodeType nodeType, const FriendData& friendData, Vec2 position) {
    tooltipPlayer = friendData;
    btnTooltipDelete->SetActive(nodeType == FriendNodeType::LIST);
    bgTooltip->SetActive(true);
    tooltip->SetWorldPosition({0, position.y});
    // The tail hangs from its top edge, and turns upward when flipped.
    const float half = tooltipMenu->LocalRect().Height() / 2;
    const float tail = tooltipTail->LocalRect().Height();
    // Distance between the centres of the row's frame and the menu, with the tail filling the gap.
    // For a frame 40 high, a menu of 100 and a tail of 10 it is 20 + 10 - 2 + 50 = 78.
    const float apart = tooltip->LocalRect().Height() / 2 + tail - kTailInside + half;
    // With the same sizes the menu's lower edge is 78 + 50 = 128 under the frame's centre, and it
    // goes below only if that is still inside the viewport.
    const bool below = tooltip->WorldPosition().y - apart - half >= scrollview->Viewport()->WorldRect().min.y;
    tooltipMenu->SetLocalPosition({0, below ? -apart : apart});
    // In the example the tail's top is at 58 when below, so it reaches from the frame's edge to 2
    // inside the bubble. Above, it is at -48 and mirrors this.
    tooltipTail->SetLocalPosition({0, below ? half - kTailInside + tail : kTailInside - half});
    tooltipTail->Get<Image>()->flipY = below;
}

void Pop_Friends::VisitTrailer() {
    // The popup may be gone when this is called, so the reference is tested before closing.
    Navigation::Current().VisitTrailer(tooltipPlayer, [self = Ref(this)] { return self && self->Close(); });
}

void Pop_Friends::OpenProfile(const FriendData& player, FriendNodeType status) {
    // The popup is hidden, not closed, so that it can return when the profile closes.
    Hide();
    Pop_FriendDetail::Present(player, status, WhileAlive(this, [this] { Show(); }));
}
