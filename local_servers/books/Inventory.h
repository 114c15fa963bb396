// Gives and takes goods of every sort by item id, and counts them for the missions.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "local_servers/realm/Account.h"

namespace servers {

/// What a gift turned out to be, in the forms that replies carry.
struct Goods {
    /// The id and count; for a reward box, with the contents that were drawn.
    ItemContent item;
    /// The new records, when the item is furniture or a furniture box.
    std::vector<FurnitureInfo> furniture;
    std::vector<FurnitureBox> boxes;
};

class Inventory {
public:
    explicit Inventory(const Account& account);

    /// Of a currency, red play points (with their recharge) or a plain item.
    int64_t Count(int id) const;
    /// For arranging an account: no mission counts it.
    void SetCount(int id, int count) const;

    /// Any id: currencies, play points, plain items, reward boxes, yarns, furniture, furniture boxes, the season
    /// pass, and unlimited items, whose count is in minutes. A furniture box that finds no room goes to the mailbox.
    Goods Give(int id, int count) const;

    /// Takes what Count() counts, or refuses the request with the result code for that shortage. Returns the cost as
    /// replies list it, with a negative count.
    ItemContent Pay(int id, int count) const;

private:
    ItemContent OpenRewardBoxes(int id, int count) const;

    Account account;
    std::map<int, int64_t>& counts;
};

}  // namespace servers
