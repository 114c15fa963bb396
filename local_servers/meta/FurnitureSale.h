// The one piece of furniture that the shop sells each week.
#pragma once

#include <optional>

#include "local_servers/realm/Account.h"

namespace servers {

struct FurnitureSale {
    static constexpr int kMoneyId = ItemID::Beads;

    const FurnitureData& furniture;
    int firstDay;
    int lastDay;
    int& timesBought;  ///< by this player

    /// None when the table has no furniture.
    static std::optional<FurnitureSale> For(const Account& account);
};

}  // namespace servers
