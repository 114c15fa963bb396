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

    /// Both hold for both players. A made-up player, a first friend of every new account, keeps no list of its own,
    /// which would grow with every sign-up, and has room for everyone.
    void Add(const Account& other) const;
    void Remove(const Account& other) const;
    bool HasRoom() const;

    /// The entry of friend lists and searches.
    static std::string Describe(const Account& player);

private:
    Account account;
    std::vector<std::string>& uuids;
};

}  // namespace servers
