// The editor's largest canvas, which an ad unlocks for one published stage.
#pragma once

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

struct LargeCanvas {
    bool isUnlocked = false;
    RECORD("LargeCanvas", isUnlocked)

    static LargeCanvas& Of(const Account& account);
};

}  // namespace servers
