/*
 * Sends the friend actions to the server and mirrors their outcome in three UserInfo lists: the
 * friends, those already sent a gift and those already asked. Send attaches a table that turns
 * known refusals into popups, and each action adds its own handlers for success and, for gifts,
 * failure. Those handlers change the lists first and raise the changed event afterwards, so
 * listeners can read the new state at once. The Can... and IsFriend queries read the same lists
 * without asking the server.
 */
#include "meta/friends/FriendActions.h"

#include <algorithm>
#include <map>

#include "data/DataMgr.h"
#include "engine/device/Device.h"
#include "engine/device/ShareSheet.h"
#include "foundation/Lookup.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

using Reasons = std::map<ResultCode, const char*>;

// Why two players could not become friends, with the reasons that only one of the ways knows.
Reasons BefriendingReasons(Reasons own) {
    // Insert keeps a key that is already there, so a text given by the caller wins over the shared
    // one.
    own.insert({{OneMessage::RESULT_FRIEND_COUNT_MAX, "_friends_list_full"},
                {OneMessage::RESULT_TARGET_FRIEND_COUNT_MAX, "_friends_target_list_full"},
                {OneMessage::RESULT_FRIEND_ALREADY_REGISTER, "_friends_already_added"}});
    return own;
}

bool Explain(const Reasons& reasons, ResultCode result) {
    // An unlisted result gives null: no popup is shown and the method returns false.
    const char* key = ValueOr(reasons, result, nullptr);
    if (key) SystemUI::ShowPopup(DataMgr::GetString(key));
    return key != nullptr;
}

// Explains the results that it knows of; any other refusal leaves the screen as it was.
Request Send(OneMessage::FriendActionType action, const std::string& uuid, const Reasons& reasons) {
    // The table is copied into the handler because the reply comes after the caller's temporary is
    // gone.
    return Request(NWMgr::senderM->FriendAction(action, uuid)).OnRefused([reasons](const OneMessage& reply) {
        Explain(reasons, reply.result());
    });
}

// For the actions on no one friend, whose refusals have no reasons of their own.
Request SendToAll(OneMessage::FriendActionType action) {
    return Request(NWMgr::senderM->FriendAction(action, ""));
}

void Toast(const char* key) {
    SystemUI::ShowToast(DataMgr::GetString(key));
}

void MarkSent(const std::string& uuid) {
    // Keeps the list free of duplicates. A friend who had a gift singly and is then covered by a
    // gift to all stays listed once.
    if (FriendActions::CanSendVorava(uuid)) UserInfo::friendSendVoravaCooldowns.push_back(uuid);
}

void OnFriendsChanged() {
    FriendActions::changed.Raise();
    Navigation::Current().RedrawWorldMap();  // friends stand on the map
}

// The uuid must not refer to an entry of friendDatas, since erasing moves the entries while it is
// still being compared. The handlers here pass their own captured copy.
void Forget(const std::string& uuid) {
    std::erase_if(UserInfo::friendDatas, [&](const FriendData& other) { return other.uuid == uuid; });
    OnFriendsChanged();
}

}  // namespace

bool FriendActions::CanSendVorava(const std::string& uuid) {
    // Being on the list means that the gift has been sent, so absence allows a new one.
    return std::ranges::count(UserInfo::friendSendVoravaCooldowns, uuid) == 0;
}

bool FriendActions::CanRequest(const std::string& uuid) {
    return std::ranges::count(UserInfo::friendRequestCooldowns, uuid) == 0 && !IsFriend(uuid);
}

bool FriendActions::IsFriend(const std::string& uuid) {
    return std::ranges::count(UserInfo::friendDatas, uuid, &FriendData::uuid) > 0;
}

// The key is kept as a bare pointer until the reply arrives, so it has to outlive the request, as
// a string literal does.
void FriendActions::SendVorava(const std::string& uuid, const char* alreadySentKey) {
    Send(OneMessage::FRIEND_ACTION_SEND_POINT, uuid,
         {{OneMessage::RESULT_ALREADY_PROCESSED, alreadySentKey},
          {OneMessage::RESULT_FRIEND_NO_REGISTER, "_friends_already_deleted"}})
        .OnFailure([uuid](ResultCode result) {
            // The server no longer counts this player as a friend, so the local list drops the
            // entry as well.
            if (result == OneMessage::RESULT_FRIEND_NO_REGISTER) return Forget(uuid);
            if (result != OneMessage::RESULT_ALREADY_PROCESSED) return;
            // An already processed gift counts as sent. Marking it turns the button off even if
            // the local list didn't know of the gift.
            MarkSent(uuid);
            changed.Raise();
        })
        .Then([uuid](const OneMessage&) {
            Toast("_friends_send_success");
            MarkSent(uuid);
            changed.Raise();
        });
}

void FriendActions::SendVoravaToAll() {
    SendToAll(OneMessage::FRIEND_ACTION_ALL_SEND_POINT).Then([](const OneMessage&) {
        Toast("_friends_send_all_success");
        // Marks the friends listed when the reply arrives, not those listed when the request was
        // sent.
        for (const FriendData& other : UserInfo::friendDatas) MarkSent(other.uuid);
        changed.Raise();
    });
}

void FriendActions::FriendRequest(const std::string& uuid) {
    Send(OneMessage::FRIEND_ACTION_REQUEST, uuid,
         BefriendingReasons({{OneMessage::RESULT_MISMATCH_USER, "_friends_mismatch"},
                             {OneMessage::RESULT_ALREADY_PROCESSED, "_friends_already_processed"},
                             {OneMessage::RESULT_TARGET_FRIEND_REQUEST_MAX, "_friends_target_request_full"}}))
        .Then([uuid](const OneMessage&) {
            Toast("_friends_request_success");
            UserInfo::friendRequestCooldowns.push_back(uuid);
            changed.Raise();
        });
}

void FriendActions::RequestAnswer(const FriendData& requester, bool accept, Action onAnswered) {
    Send(accept ? OneMessage::FRIEND_ACTION_RESPONSE_AGREE : OneMessage::FRIEND_ACTION_RESPONSE_REJECT, requester.uuid,
         BefriendingReasons({{OneMessage::RESULT_ERROR_INVALID, "_friends_invalid"}}))
        .Then([=, onAnswered = std::move(onAnswered)](const OneMessage&) {
            // Runs for a rejection as well as an acceptance, and before the friend list grows, so
            // the callback can't count on finding the requester there.
            Call(onAnswered);
            // The check for an existing friend prevents a second entry for the same uuid.
            if (!accept || IsFriend(requester.uuid)) return;
            UserInfo::friendDatas.push_back(requester);
            OnFriendsChanged();
        });
}

void FriendActions::Remove(const std::string& uuid) {
    // The uuid is copied into the dialog's callback, and again into the reply's, because the row
    // it came from may be gone by then.
    SystemUI::Confirm(DataMgr::GetString("_friends_delete"), [uuid] {
        Send(OneMessage::FRIEND_ACTION_REMOVE, uuid,
             {{OneMessage::RESULT_FRIEND_NO_REGISTER, "_friends_already_deleted"}})
            .Then([uuid](const OneMessage&) { Forget(uuid); });
    });
}

void FriendActions::Invite() {
    // A full list is refused without a request. Were the limit 30, a player with 29 friends could
    // still invite and one with 30 could not.
    if (UserInfo::friendDatas.size() >= Define::maxFriendCount) {
        SystemUI::ShowPopup(DataMgr::GetString("_friends_list_full"));
        return;
    }
    SendToAll(OneMessage::FRIEND_ACTION_INVITE).Then([](const OneMessage& reply) {
        const std::string& link = reply.friendaction().invitevalue();
        if (link.empty()) return;
        const SharedContent invitation{.subject = DataMgr::GetString("_friend_invite_title"),
                                       .text = DataMgr::GetString("_friend_invite_message"),
                                       .url = link};
        Device::GetShareSheet().Share(invitation, [](const ShareResult& result) {
            // Only copied text is confirmed; other outcomes of the share sheet pass silently.
            if (result.textCopied) Toast("_friend_invite_copied");
        });
    });
}

void FriendActions::WatchInvitation() {
    // Keeps a single handler waiting, however often this is called; two of them would explain one
    // refusal twice.
    if (NWMgr::mainReader.HasOneShot(OneMessage::FRIENDACTION)) return;
    NWMgr::mainReader.RegistFunc(true, OneMessage::FRIENDACTION, [](const OneMessage& reply) {
        // This reply belongs to no Request, so its result is looked up directly. A success isn't
        // in the table and therefore shows nothing.
        Explain(BefriendingReasons({{OneMessage::RESULT_MISMATCH_INVITECODE, "_friends_invitecode_mismatch"}}),
                reply.result());
    });
}
