// Finding, asking, inviting and removing friends, and the daily gift. Made-up players accept every request at once,
// and answer a gift with one of their own.
#include "local_servers/meta/FriendKinds.h"

#include <algorithm>

#include <fmt/format.h>

#include "local_servers/account/Directory.h"
#include "local_servers/account/MadeUpPlayers.h"
#include "local_servers/account/Profile.h"
#include "local_servers/books/Friends.h"
#include "local_servers/books/Mailbox.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

// Compared with the requests whose sender can still be found, not with the length of the stored
// list.
constexpr size_t kMostRequests = 50;
constexpr int kRecommendations = 8;
constexpr int kGiftVorava = 100;
// Indexes for MadeUpPlayers::At, which must exist there.
constexpr int kFirstRequesters[] = {3, 4};  // among the made-up players

// Kept with the player who was asked, and holds the uuids of those who asked. The asker keeps no
// copy, so a request is looked up and removed in this one list.
struct FriendRequests {
    std::vector<std::string> from;
    RECORD("FriendRequests", from)
};

// Read through StoredToday, so the list stands for the gifts of one day.
struct GiftsSent {
    std::vector<std::string> to;
    RECORD("GiftsSent", to)
};

struct Invitation {
    std::string code;
    RECORD("Invitation", code)
};

// The order of the arguments matters: this looks in the list of the second player for the first.
bool HasAsked(const Account& asker, const Account& asked) {
    return std::ranges::count(Stored<FriendRequests>(asked).from, asker.uuid) > 0;
}

std::vector<Account> Requesters(const Account& account) {
    std::vector<Account> requesters;
    for (const std::string& uuid : Stored<FriendRequests>(account).from) {
        // A uuid that the directory doesn't know is passed over but stays stored, so the result
        // can be shorter than the list.
        if (const auto requester = Directory(account.realm).Find(uuid)) requesters.push_back(*requester);
    }
    return requesters;
}

void SendFirstRequests(const Account& account) {
    // Made-up players start with no requests; only real ones get the two that wait for an answer.
    if (Profile::Of(account).isMadeUp) return;
    for (const int index : kFirstRequesters) {
        // Written straight to the list. AskToBefriend isn't used, and its checks for room and
        // repeats have nothing to find on a new account.
        Stored<FriendRequests>(account).from.push_back(MadeUpPlayers::At(account.realm, index).uuid);
    }
}
const OnNewAccount kFirstRequests(SendFirstRequests);

void FillLobby(const Account& account, OneMessage::LobbyCheck& lobby) {
    lobby.set_friendaddresponse(static_cast<int>(Requesters(account).size()));
}
const Fills<OneMessage::LobbyCheck> kLobby(FillLobby);

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    for (const std::string& uuid : StoredToday<GiftsSent>(account).to) refresh.add_pointsend(uuid);
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

void List(const Account& account, const OneMessage::FriendList& request, OneMessage::FriendList& reply) {
    reply.clear_result();
    // Any list type other than the registered friends is answered with the open requests.
    const bool ofFriends = request.listtype() == OneMessage::FRIEND_LIST_REGISTERED;
    for (const Account& player : ofFriends ? Friends(account).All() : Requesters(account)) {
        reply.add_result(Friends::Describe(player));
    }
}
const Handler kFriendList(List);

// Serves two searches with one filter. By name, it finds exact matches, friends included and
// without a limit. Otherwise it recommends strangers, up to eight.
void Search(const Account& account, const OneMessage::FriendSearch& request, OneMessage::FriendSearch& reply) {
    reply.clear_result();
    reply.clear_request();
    const bool byName = request.searchtype() == OneMessage::SEARCH_NAME;
    const auto consider = [&](const Account& player) {
        const std::string& name = Profile::Of(player).name;
        // Someone who asked this player is no stranger, as that request already waits in the list.
        // Someone whom this player asked still is, and is marked in the reply's request field.
        const bool isStranger = !Friends(account).Includes(player.uuid) && !HasAsked(player, account);
        const bool isWanted =
            byName ? name == request.findvalue() : isStranger && reply.result_size() < kRecommendations;
        // Players without a name are left out of both searches, so searching for an empty name
        // finds nobody. The player is never among the results either.
        if (!isWanted || name.empty() || player.uuid == account.uuid) return;
        reply.add_result(Friends::Describe(player));
        if (HasAsked(account, player)) reply.add_request(player.uuid);
    };
    // Real players go first and made-up ones fill what is left: with 5 real strangers, 3 made-up
    // ones follow.
    std::ranges::for_each(Directory(account.realm).RealPlayers(), consider);
    std::ranges::for_each(MadeUpPlayers::All(account.realm), consider);
    // Finding nobody is an error for a name, but an empty list of recommendations is a proper
    // reply.
    Require(!byName || reply.result_size() > 0, OneMessage::RESULT_MISMATCH_USER);
}
const Handler kFriendSearch(Search);

// Both players need a free place. The result codes differ, so that the client can tell whose list
// is full.
void RequireRoom(const Account& account, const Account& other) {
    Require(!Friends(account).Includes(other.uuid), OneMessage::RESULT_FRIEND_ALREADY_REGISTER);
    Require(Friends(account).HasRoom(), OneMessage::RESULT_FRIEND_COUNT_MAX);
    Require(Friends(other).HasRoom(), OneMessage::RESULT_TARGET_FRIEND_COUNT_MAX);
}

void Befriend(const Account& account, const Account& other) {
    // Comes before any change, so a refusal here leaves the friends and both request lists as
    // Befriend found them.
    RequireRoom(account, other);
    Friends(account).Add(other);
    // Both directions are cleared, since each may have asked the other. A request left behind
    // would go on being listed and counted for someone who is a friend already.
    std::erase(Stored<FriendRequests>(account).from, other.uuid);
    std::erase(Stored<FriendRequests>(other).from, account.uuid);
}

void Answer(const Account& account, const Account& requester, bool accept) {
    Require(!Friends(account).Includes(requester.uuid), OneMessage::RESULT_FRIEND_ALREADY_REGISTER);
    // Removing the request is also the test that there was one: std::erase returns how many it
    // took out, and 0 is refused. A rejection needs nothing more.
    Require(std::erase(Stored<FriendRequests>(account).from, requester.uuid) > 0);
    if (accept) Befriend(account, requester);
}

void MailGift(const Account& from, const Account& to) {
    Mailbox(to).Send(Mail::kFromFriend, ItemID::Vorava, kGiftVorava, Profile::Of(from).name);
}

/// False when that friend has had today's.
bool SendGift(const Account& account, const Account& other) {
    // A reference to today's stored list, so the push below is what makes a second gift to the
    // same friend return false.
    std::vector<std::string>& sent = StoredToday<GiftsSent>(account).to;
    if (std::ranges::count(sent, other.uuid) > 0) return false;
    sent.push_back(other.uuid);
    // A made-up friend gets no mail; the gift comes back at once as a mail from them to the
    // sender.
    Profile::Of(other).isMadeUp ? MailGift(other, account) : MailGift(account, other);
    // Reached only for a gift that went out, so repeats on the same day don't advance the mission.
    Missions(account).Count(AchievementType::SEND_VORAVA);
    return true;
}

std::string InvitationLink(const Account& account) {
    std::string& code = Stored<Invitation>(account).code;
    // The code is made on the first call and kept, so each later link carries the same one and
    // links given out earlier stay valid.
    if (code.empty()) code = account.realm.NewUuid();
    return fmt::format("tasselkin://invite?userUuid={}&code={}", account.uuid, code);
}

void Act(const Account& account, const OneMessage::FriendAction& request, OneMessage::FriendAction& reply) {
    // Finds the player whom the request names, and refuses both an unknown uuid and the player's
    // own. The result code is passed in because each action reports this in its own way.
    const auto target = [&](ResultCode whenUnknown) {
        const auto player = Directory(account.realm).Find(request.targetuuid());
        Require(player && player->uuid != account.uuid, whenUnknown);
        return *player;
    };
    // For actions on existing friends: friendship is tested by uuid first, and a friend whom the
    // directory can't find is refused with the same code.
    const auto targetFriend = [&] {
        Require(Friends(account).Includes(request.targetuuid()), OneMessage::RESULT_FRIEND_NO_REGISTER);
        return target(OneMessage::RESULT_FRIEND_NO_REGISTER);
    };

    switch (request.actiontype()) {
        case OneMessage::FRIEND_ACTION_REQUEST: return AskToBefriend(account, target(OneMessage::RESULT_MISMATCH_USER));
        case OneMessage::FRIEND_ACTION_RESPONSE_AGREE:
        case OneMessage::FRIEND_ACTION_RESPONSE_REJECT:
            return Answer(account, target(OneMessage::RESULT_ERROR_INVALID),
                          request.actiontype() == OneMessage::FRIEND_ACTION_RESPONSE_AGREE);
        case OneMessage::FRIEND_ACTION_REMOVE: return Friends(account).Remove(targetFriend());
        case OneMessage::FRIEND_ACTION_SEND_POINT:
            // A single gift that was sent already is refused, unlike in the action for all
            // friends.
            return Require(SendGift(account, targetFriend()), OneMessage::RESULT_ALREADY_PROCESSED);
        case OneMessage::FRIEND_ACTION_ALL_SEND_POINT:
            // The result is ignored on purpose of the action: friends who had today's gift are
            // skipped, and the rest still get theirs.
            for (const Account& other : Friends(account).All()) SendGift(account, other);
            return;
        case OneMessage::FRIEND_ACTION_INVITE: return reply.set_invitevalue(InvitationLink(account));
        case OneMessage::FRIEND_ACTION_INVITE_AGREE: {
            const Account inviter = target(OneMessage::RESULT_MISMATCH_INVITECODE);
            const std::string& code = Stored<Invitation>(inviter).code;
            // An inviter who never asked for a link has no code. The first test keeps a request
            // with an empty value from matching that.
            Require(!code.empty() && code == request.invitevalue(), OneMessage::RESULT_MISMATCH_INVITECODE);
            // The code stands in for a request, so no earlier one is needed; the checks for room
            // still hold.
            return Befriend(account, inviter);
        }
        default: throw Refusal(OneMessage::RESULT_ERROR_INVALID);
    }
}
const Handler kFriendAction(Act);

}  // namespace

void AskToBefriend(const Account& account, const Account& other) {
    // No request is stored on this path. Befriend makes the same checks for room itself.
    if (Profile::Of(other).isMadeUp) return Befriend(account, other);
    RequireRoom(account, other);
    // Only this direction is tested. If the other player has asked too, both requests stand until
    // one is accepted, and Befriend then clears both.
    Require(!HasAsked(account, other), OneMessage::RESULT_ALREADY_PROCESSED);
    // With 49 open requests a fiftieth is taken; at 50 the next is refused.
    Require(Requesters(other).size() < kMostRequests, OneMessage::RESULT_TARGET_FRIEND_REQUEST_MAX);
    Stored<FriendRequests>(other).from.push_back(account.uuid);
}
}  // namespace servers
