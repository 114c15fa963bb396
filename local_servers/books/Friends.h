// Who is whose friend, and how a player is described to others.
#pragma once

#include <string>
#include <vector>

#include "local_servers/realm/Account.h"

namespace servers {

class Friends {
public:
    explicit Friends(const Account& account);

    /// Without those who have deleted their accounts.
    std::vector<Account> All() const;
    bool Includes(const std::string& uuid) const;

    /// Both hold for both players.
    void Add(const Account& other) const;
    void Remove(const Account& other) const;

    /// The entry of friend lists and searches.
    static std::string Describe(const Account& player);

private:
    Account account;
    std::vector<std::string>& uuids;
};

}  // namespace servers
