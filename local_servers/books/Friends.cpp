/*
 * Keeps a stored list of friends' uuids for each account and writes both lists when a friendship
 * between real players begins or ends. New accounts get their first friends here, and the account
 * record carries a description of each friend, put together from the other books.
 */
#include "local_servers/books/Friends.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Define.h"
#include "local_servers/account/Directory.h"
#include "local_servers/account/MadeUpPlayers.h"
#include "local_servers/account/Profile.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/stages/Progress.h"
#include "local_servers/store/Stored.h"
#include "local_servers/trailer/Trailers.h"

namespace servers {
namespace {

constexpr int kFirstFriends = 3;

struct FriendUuids {
    std::vector<std::string> uuids;
    RECORD("FriendUuids", uuids)
};

void IntroduceFirstFriends(const Account& account) {
    // Made-up players are accounts too, and keep no list to fill.
    if (Profile::Of(account).isMadeUp) return;
    for (int index = 0; index < kFirstFriends; ++index) Friends(account).Add(MadeUpPlayers::At(account.realm, index));
}
const OnNewAccount kFirst(IntroduceFirstFriends);

void FillAccount(const Account& account, OneMessage::AccountCheck2& record) {
    for (const Account& other : Friends(account).All()) record.add_friendlist(Friends::Describe(other));
}
const Fills<OneMessage::AccountCheck2> kAccount(FillAccount);

}  // namespace

Friends::Friends(const Account& account) : account(account), uuids(Stored<FriendUuids>(account).uuids) {}

std::vector<Account> Friends::All() const {
    std::vector<Account> friends;
    for (const std::string& uuid : uuids) {
        // The uuid of a deleted account may stay in the list; it is passed over here.
        if (const auto other = Directory(account.realm).Find(uuid)) friends.push_back(*other);
    }
    return friends;
}

bool Friends::Includes(const std::string& uuid) const {
    return std::ranges::count(uuids, uuid) > 0;
}

// Only this side is checked for a repeat, which relies on the two lists being in step. Room isn't
// checked either: the caller has to ask HasRoom for both players.
void Friends::Add(const Account& other) const {
    if (Includes(other.uuid)) return;
    uuids.push_back(other.uuid);
    if (!Profile::Of(other).isMadeUp) Friends(other).uuids.push_back(account.uuid);
}

void Friends::Remove(const Account& other) const {
    std::erase(uuids, other.uuid);
    if (!Profile::Of(other).isMadeUp) std::erase(Friends(other).uuids, account.uuid);
}

bool Friends::HasRoom() const {
    // Counts the friends that are found, so deleted accounts take up no room.
    return Profile::Of(account).isMadeUp || All().size() < Define::maxFriendCount;
}

std::string Friends::Describe(const Account& player) {
    const Profile& profile = Profile::Of(player);
    const Yarns yarns(player);
    // The main yarn is stored by id, and its experience is read from the owned yarn.
    const OneMessage::Yarn& mainYarn = yarns.Owned(yarns.record.mainYarn.id());
    const SeasonPassInfo& pass = SeasonPass(player).Info();
    const Progress progress(player);
    // The fields are told apart only by place and separator, so their order must stay. The season
    // is 0 for a player without its pass.
    return fmt::format("{}|{},{}/{},{},{},{},{}|{}/{}", player.uuid, profile.name, mainYarn.id(), mainYarn.exp(),
                       progress.Medals(), pass.ownedpass() ? pass.seasonid() : 0, profile.lastLoginMs,
                       Trailers::Of(player).TotalScore(), progress.TopStagesText(Progress::Read::ByPlace),
                       progress.ClearedSpecialStages());
}

}  // namespace servers
