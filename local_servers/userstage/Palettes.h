// The editor's colour sets that a player rents, or owns with the artist package.
#pragma once

#include "data/FrameData.h"
#include "local_servers/realm/Account.h"

namespace servers {

class Palettes {
public:
    explicit Palettes(const Account& account) : account(account) {}

    bool OwnsArtistPackage() const;

    /// Takes one use from each rented set that has a colour of the picture, and returns their ids.
    std::vector<int> SpendOn(const FrameData& picture) const;

private:
    Account account;
};

}  // namespace servers
