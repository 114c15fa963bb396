// What a place in a battle earns.
#pragma once

#include "local_servers/battle/Room.h"
#include "local_servers/realm/Account.h"

namespace servers {

class BattlePrizes {
public:
    /// Books the prize and counts the battle for the missions. Returns the BattleResult for the player.
    static OneMessage Give(const Account& account, const Room::Placing& placing);
};

}  // namespace servers
