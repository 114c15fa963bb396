// Which accounts there are: makes, finds and deletes them. Each account is a row of its own, and so are the ids and
// identities that lead to one, so that a sign-up costs the same among ten accounts as among ten thousand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local_servers/realm/Account.h"

namespace servers {

class Directory {
public:
    explicit Directory(Realm& realm);

    /// A real or a made-up player. Ask this before making an Account of a uuid that a client has sent.
    std::optional<Account> Find(const std::string& uuid) const;
    std::optional<Account> FindById(const std::string& id) const;
    /// By the subject of a linked sign-in.
    std::optional<Account> FindByIdentity(const std::string& subject) const;
    std::vector<Account> RealPlayers() const;

    /// An account with its starting goods, which no one can sign in to yet.
    Account Create(bool isMadeUp) const;
    /// The account for someone who signs in for the first time, from a device or with an identity.
    Account Welcome(const std::string& origin) const;
    void Link(const std::string& subject, const Account& account) const;
    bool IsLinked(const Account& account) const;
    void Delete(const Account& account) const;

    void SetLatest(const Account& account) const;
    /// The account that signed in last; without one, the account that Welcome() will give next.
    Account LatestOrNext() const;

private:
    struct Record;
    void MoveIntoRows() const;
    Realm& realm;
    Record& record;
};

}  // namespace servers
