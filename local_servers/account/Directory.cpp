#include "local_servers/account/Directory.h"

#include <algorithm>

#include "foundation/Lookup.h"
#include "local_servers/account/Credentials.h"
#include "local_servers/account/Profile.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {

struct Directory::Record {
    std::vector<std::string> uuids;
    std::map<std::string, std::string> uuidsById;
    std::map<std::string, std::string> uuidsByIdentity;
    std::map<std::string, int> accountsByOrigin;
    std::string latest;
    std::string next;
    RECORD("Directory", uuids, uuidsById, uuidsByIdentity, accountsByOrigin, latest, next)
};

Directory::Directory(Realm& realm) : realm(realm), record(Stored<Record>(realm)) {}

std::optional<Account> Directory::Find(const std::string& uuid) const {
    if (std::ranges::count(record.uuids, uuid) == 0) return std::nullopt;
    return Account(realm, uuid);
}

std::optional<Account> Directory::FindById(const std::string& id) const {
    return Find(ValueOr(record.uuidsById, id));
}

std::optional<Account> Directory::FindByIdentity(const std::string& subject) const {
    return Find(ValueOr(record.uuidsByIdentity, subject));
}

std::vector<Account> Directory::RealPlayers() const {
    std::vector<Account> players;
    for (const std::string& uuid : record.uuids) {
        const Account account(realm, uuid);
        if (!Profile::Of(account).isMadeUp) players.push_back(account);
    }
    return players;
}

Account Directory::Create(bool isMadeUp) const {
    const Account account(realm, realm.NewUuid());
    record.uuids.push_back(account.uuid);
    Profile::Of(account).isMadeUp = isMadeUp;
    OnNewAccount::Run(account);
    return account;
}

Account Directory::Welcome(const std::string& origin) const {
    const Account account = record.next.empty() ? Create(false) : Account(realm, std::exchange(record.next, {}));
    record.uuidsById[Credentials(account).Id()] = account.uuid;
    // Someone who starts over has seen the tutorials.
    if (record.accountsByOrigin[origin]++ > 0) Profile::Of(account).maySkipTutorials = true;
    return account;
}

void Directory::Link(const std::string& subject, const Account& account) const {
    record.uuidsByIdentity[subject] = account.uuid;
}

bool Directory::IsLinked(const Account& account) const {
    return std::ranges::any_of(record.uuidsByIdentity, [&](const auto& link) { return link.second == account.uuid; });
}

void Directory::Delete(const Account& account) const {
    const auto leadsToIt = [&](const auto& entry) { return entry.second == account.uuid; };
    std::erase_if(record.uuidsById, leadsToIt);
    std::erase_if(record.uuidsByIdentity, leadsToIt);
    std::erase(record.uuids, account.uuid);
    realm.transaction.EraseAllOf(account.uuid);
}

void Directory::SetLatest(const Account& account) const {
    record.latest = account.uuid;
}

Account Directory::LatestOrNext() const {
    if (const auto latest = Find(record.latest)) return *latest;
    if (record.next.empty()) record.next = Create(false).uuid;
    return {realm, record.next};
}

}  // namespace servers
