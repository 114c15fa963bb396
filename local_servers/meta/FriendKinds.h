// Friend requests, as the friend kinds keep them.
#pragma once

#include "local_servers/realm/Account.h"

namespace servers {

/// What a `FriendAction` request from `asker` to `asked` does: a made-up player accepts at once; anyone else finds the
/// request among theirs. Refused as that kind is.
void AskToBefriend(const Account& asker, const Account& asked);

}  // namespace servers
