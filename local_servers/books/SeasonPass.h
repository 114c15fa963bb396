// A player's season pass, which starts afresh each month.
#pragma once

#include "local_servers/realm/Account.h"

namespace servers {

class SeasonPass {
public:
    explicit SeasonPass(const Account& account);

    SeasonPassInfo& Info() const { return info; }

    int PatternIndex() const;
    /// This month's rewards; null when the table has none.
    const PassPatternData* Pattern() const;

    /// Returns what was added, for a reply's `getExp`: the pattern multiplies it for those who own the pass.
    int AddExp(int exp) const;

private:
    Realm& realm;
    SeasonPassInfo& info;
};

}  // namespace servers
