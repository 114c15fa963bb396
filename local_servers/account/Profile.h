// Who a player is, and what they have answered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

struct Profile {
    std::string name;  ///< empty until chosen
    bool isMadeUp = false;
    int64_t lastLoginMs = 0;
    /// To news and to ads: when given, -1 if declined, 0 until the terms are accepted.
    std::vector<int64_t> consentDates{0, 0};
    bool maySkipTutorials = false;
    RECORD("Profile", name, isMadeUp, lastLoginMs, consentDates, maySkipTutorials)

    static Profile& Of(const Account& account);

    /// Refuses a name that has the wrong length or would break the texts that list players.
    void Rename(const std::string& newName);
};

}  // namespace servers
