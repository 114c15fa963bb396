// Which tutorial steps a player has finished, and the gifts that some of them promise.
#pragma once

#include <cstdint>
#include <vector>

#include "local_servers/realm/Account.h"

namespace servers {

class Tutorials {
public:
    /// Steps are numbered by their bits in the mask; some numbers are unused.
    static constexpr int kStepCount = 33;

    explicit Tutorials(const Account& account);

    int64_t Mask() const { return mask; }

    /// Both return the gifts, which are given only the first time.
    std::vector<ItemContent> Finish(int step) const;
    std::vector<ItemContent> FinishAll() const;

    /// Lets a step be played again.
    void Forget(int step) const;

private:
    Account account;
    int64_t& mask;
};

}  // namespace servers
