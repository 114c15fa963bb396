// What finishing a stage or a match earns, in the forms that the replies of all of them carry.
#pragma once

#include <optional>
#include <vector>

#include "local_servers/realm/Account.h"

namespace servers {

struct PlayPrize {
    int vorava = 0;
    int passExp = 0;
    int rewardBox = ItemID::None;
};

struct PlayRewards {
    std::vector<ItemContent> items;
    int passExp = 0;
    std::optional<FurnitureBox> furnitureBox;

    /// Gives the prize, perhaps a potion and one play towards a furniture box. An ad may then double its Vorava and
    /// experience, once.
    static PlayRewards Give(const Account& account, const PlayPrize& prize);

    /// Into a StageClear or a CustomStageClear.
    template <class Reply>
    void WriteTo(Reply& reply) const {
        reply.mutable_item()->Assign(items.begin(), items.end());
        reply.set_getexp(passExp);
        if (furnitureBox) *reply.mutable_furniturebox() = *furnitureBox;
    }
};

}  // namespace servers
