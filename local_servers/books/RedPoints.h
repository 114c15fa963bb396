// The red play points. Clients never read them from a reply, so each change here is the one that they make too.
#pragma once

#include "local_servers/realm/Account.h"

namespace servers {

class RedPoints {
public:
    explicit RedPoints(const Account& account);

    const PlayPoint& Record() const { return stored; }
    int Count() const;

    /// A gift or a price in an item list, which leaves the recharge as it runs.
    void Add(int count) const;
    /// Starts the recharge anew from this count.
    void Reset(int count) const;

    /// The point for starting a stage, which replies don't list. Free while the points are unlimited; refuses the
    /// request when there is none.
    void SpendOnStart() const;

private:
    Account account;
    PlayPoint& stored;
};

}  // namespace servers
