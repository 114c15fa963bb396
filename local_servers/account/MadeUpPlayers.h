// The invented players who people the friend lists, rankings, galleries and matches. Each is an ordinary account,
// made when first asked for; features give them a past with OnMadeUpPlayer.
#pragma once

#include <vector>

#include "local_servers/realm/Account.h"

namespace servers {

class MadeUpPlayers {
public:
    static constexpr int kCount = 24;

    static Account At(Realm& realm, int index);
    static std::vector<Account> All(Realm& realm);
};

}  // namespace servers
