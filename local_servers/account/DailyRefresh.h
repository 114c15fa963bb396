// The push that tells a player all that changes with the game day. Features add to it with Fills<DailyRefresh>.
#pragma once

#include "local_servers/realm/Account.h"

namespace servers {

void PushDailyRefresh(const Account& account);

}  // namespace servers
