/*
 * Turns an index into a lasting account by way of a roster stored in the realm. The first request
 * for an index makes the account, names it and gives it a past login, and later requests return
 * the same one. All goes through every index, so it makes whichever are still absent.
 */
#include "local_servers/account/MadeUpPlayers.h"

#include <array>

#include "local_servers/account/Directory.h"
#include "local_servers/account/Profile.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr std::array<const char*, MadeUpPlayers::kCount> kNames{
    "Purl",   "Bobbin", "Mohair", "Thimble", "Angora", "Tweed",  "Pompom", "Skein",
    "Merino", "Argyle", "Button", "Cable",   "Fleece", "Garter", "Loopy",  "Mitten",
    "Needle", "Alpaca", "Ribbon", "Spool",   "Tassel", "Twill",  "Velvet", "Woolly"};

constexpr int kLongestAbsenceHours = 72;

struct Roster {
    std::map<int, std::string> uuids;  // by index
    RECORD("Roster", uuids)
};

}  // namespace

Account MadeUpPlayers::At(Realm& realm, int index) {
    // An index not seen before gets an empty uuid here, which marks its account as still to be
    // made.
    std::string& uuid = Stored<Roster>(realm).uuids[index];
    if (!uuid.empty()) return {realm, uuid};

    const Account account = Directory(realm).Create(true);
    // Set before the OnMadeUpPlayer hooks run, so that a hook asking for this index gets this
    // account and not a second one.
    uuid = account.uuid;
    Profile& profile = Profile::Of(account);
    profile.name = kNames.at(static_cast<size_t>(index));
    profile.lastLoginMs = realm.now - realm.dice.Between(1, kLongestAbsenceHours) * Define::hourToMs;
    OnMadeUpPlayer::Run(account, index);
    return account;
}

std::vector<Account> MadeUpPlayers::All(Realm& realm) {
    std::vector<Account> players;
    for (int index = 0; index < kCount; ++index) players.push_back(At(realm, index));
    return players;
}

}  // namespace servers
