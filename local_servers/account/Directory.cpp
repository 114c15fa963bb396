/*
 * Keeps accounts as rows in the realm's transaction, with further tables that lead from a sign-in
 * id or an identity to a uuid. Lookups by id or identity resolve to a uuid first and then pass
 * through Find, so a key that leads to a deleted account yields nothing. A stored record remembers
 * the latest account and one made in advance, which LatestOrNext shows and Welcome later hands
 * out. The methods are const yet change state, since they write through references to the realm
 * and the record.
 */
#include "local_servers/account/Directory.h"

#include <algorithm>
#include <string>

#include "local_servers/account/Credentials.h"
#include "local_servers/account/Profile.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

// One row an account, by its uuid, so that a sign-up writes its own rows and no list of all.
constexpr const char* kAccounts = "Directory/accounts";
// The uuid of the account that a client signs in to with an id, and that a linked identity leads to.
constexpr const char* kIds = "Directory/ids";
constexpr const char* kIdentities = "Directory/identities";
// How many accounts each origin of a first sign-in has been given.
constexpr const char* kOrigins = "Directory/origins";

struct Entry {
    std::vector<std::string> identities;  // linked to it
    RECORD("Directory+Entry", identities)
};

}  // namespace

struct Directory::Record {
    std::string latest;
    std::string next;
    // An earlier form held every account here, and each sign-up wrote them all: the first directory to read such a
    // record moves them into rows, and empties these.
    std::vector<std::string> uuids;
    std::map<std::string, std::string> uuidsById;
    std::map<std::string, std::string> uuidsByIdentity;
    std::map<std::string, int> accountsByOrigin;
    static constexpr int kRecordVersion = 1;
    RECORD("Directory", latest, next, uuids, uuidsById, uuidsByIdentity, accountsByOrigin)
};

Directory::Directory(Realm& realm) : realm(realm), record(Stored<Record>(realm)) {
    // Either list is enough to start the move. It empties both, so later directories skip it.
    if (!record.uuids.empty() || !record.accountsByOrigin.empty()) MoveIntoRows();
}

void Directory::MoveIntoRows() const {
    Transaction& rows = realm.transaction;
    for (const std::string& uuid : record.uuids) {
        Entry entry;
        // The record maps a subject to a uuid, while an entry needs the reverse. With s1 and s2
        // both leading to A, the row of A lists s1 and s2.
        for (const auto& [subject, linked] : record.uuidsByIdentity) {
            if (linked == uuid) entry.identities.push_back(subject);
        }
        rows.SetRow(kAccounts, uuid, Json::ToText(entry));
    }
    for (const auto& [id, uuid] : record.uuidsById) rows.SetRow(kIds, id, uuid);
    for (const auto& [subject, uuid] : record.uuidsByIdentity) rows.SetRow(kIdentities, subject, uuid);
    for (const auto& [origin, count] : record.accountsByOrigin) rows.SetRow(kOrigins, origin, std::to_string(count));
    record.uuids.clear();
    record.uuidsById.clear();
    record.uuidsByIdentity.clear();
    record.accountsByOrigin.clear();
}

std::optional<Account> Directory::Find(const std::string& uuid) const {
    // The row in kAccounts is what makes an account exist, so a uuid without one is refused here.
    if (uuid.empty() || !realm.transaction.Row(kAccounts, uuid)) return std::nullopt;
    return Account(realm, uuid);
}

std::optional<Account> Directory::FindById(const std::string& id) const {
    if (id.empty()) return std::nullopt;
    // A missing row becomes an empty uuid, which Find answers with nothing.
    return Find(realm.transaction.Row(kIds, id).value_or(""));
}

std::optional<Account> Directory::FindByIdentity(const std::string& subject) const {
    if (subject.empty()) return std::nullopt;
    return Find(realm.transaction.Row(kIdentities, subject).value_or(""));
}

std::vector<Account> Directory::RealPlayers() const {
    std::vector<Account> players;
    for (const std::string& uuid : realm.transaction.KeysOf(kAccounts)) {
        const Account account(realm, uuid);
        if (!Profile::Of(account).isMadeUp) players.push_back(account);
    }
    return players;
}

Account Directory::Create(bool isMadeUp) const {
    const Account account(realm, realm.NewUuid());
    // The row and the made-up flag are written before the OnNewAccount hooks run, so a hook can
    // already find the account and tell whether it is a real player's.
    realm.transaction.SetRow(kAccounts, account.uuid, Json::ToText(Entry{}));
    Profile::Of(account).isMadeUp = isMadeUp;
    OnNewAccount::Run(account);
    return account;
}

Account Directory::Welcome(const std::string& origin) const {
    // The exchange empties next while taking it, so the account made in advance is given out once
    // and the following newcomer gets a fresh one.
    const Account account = record.next.empty() ? Create(false) : Account(realm, std::exchange(record.next, {}));
    realm.transaction.SetRow(kIds, Credentials(account).Id(), account.uuid);
    // Someone who starts over has seen the tutorials.
    const int given = std::stoi(realm.transaction.Row(kOrigins, origin).value_or("0"));
    // The first account of an origin finds 0 and stores 1, without the right to skip. The second
    // finds 1, stores 2 and may skip.
    realm.transaction.SetRow(kOrigins, origin, std::to_string(given + 1));
    if (given > 0) Profile::Of(account).maySkipTutorials = true;
    return account;
}

void Directory::Link(const std::string& subject, const Account& account) const {
    // The account must have a row, as value() throws without one. A subject that was linked
    // elsewhere now leads here, but the other account's entry still lists it.
    Entry entry = Json::Parse<Entry>(realm.transaction.Row(kAccounts, account.uuid).value());
    entry.identities.push_back(subject);
    realm.transaction.SetRow(kAccounts, account.uuid, Json::ToText(entry));
    realm.transaction.SetRow(kIdentities, subject, account.uuid);
}

bool Directory::IsLinked(const Account& account) const {
    const std::optional<std::string> row = realm.transaction.Row(kAccounts, account.uuid);
    if (!row) return false;
    // A listed subject counts only while its identity row still leads to this account, since a
    // later Link may have moved it to another.
    return std::ranges::any_of(Json::Parse<Entry>(*row).identities, [&](const std::string& subject) {
        return realm.transaction.Row(kIdentities, subject) == account.uuid;
    });
}

void Directory::Delete(const Account& account) const {
    Transaction& rows = realm.transaction;
    // Erases a key only while it leads to this account, so that deleting an old account leaves an
    // identity alone that has since moved to a new one.
    const auto eraseIfItsOwn = [&](const char* table, const std::string& key) {
        if (rows.Row(table, key) == account.uuid) rows.EraseRow(table, key);
    };
    // The entry has to be read before its row is erased below, as it is the list of identity rows
    // to clear.
    if (const std::optional<std::string> row = rows.Row(kAccounts, account.uuid)) {
        for (const std::string& subject : Json::Parse<Entry>(*row).identities) eraseIfItsOwn(kIdentities, subject);
    }
    eraseIfItsOwn(kIds, Credentials(account).Id());
    rows.EraseRow(kAccounts, account.uuid);
    rows.EraseAllOf(account.uuid);
}

void Directory::SetLatest(const Account& account) const {
    record.latest = account.uuid;
}

Account Directory::LatestOrNext() const {
    // A latest account that has been deleted, or none at all, falls through to the one made in
    // advance. Repeated calls return that same account until Welcome takes it.
    if (const auto latest = Find(record.latest)) return *latest;
    if (record.next.empty()) record.next = Create(false).uuid;
    return {realm, record.next};
}

}  // namespace servers
