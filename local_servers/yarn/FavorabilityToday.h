// How often a player has petted and given gifts to their yarns today.
#pragma once

#include <map>

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

struct FavorabilityToday {
    int mainYarnTouches = 0;
    std::map<int, int> touchesByTrailer;
    std::map<int, int> giftsByYarn;
    RECORD("FavorabilityToday", mainYarnTouches, touchesByTrailer, giftsByYarn)

    static FavorabilityToday& Of(const Account& account);
};

}  // namespace servers
