// The rewards for ads that are watched for their own sake.
#include <algorithm>

#include "data/UserStageRules.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/stages/Refill.h"
#include "local_servers/userstage/LargeCanvas.h"

namespace servers {
namespace {

constexpr int kVoravaPerAd = 1000;
constexpr int kRedPointsPerAd = 2;
constexpr int kVoravaAdsPerDay = Define::adViewMaxCount[0];
constexpr int kRedPointAdsPerDay = Define::adViewMaxCount[1];

// Gives a refill but never goes beyond the most that may be held. With a limit of 5, 4 held and a
// refill of 3, the room is 1 and one is given.
ItemContent TopUp(const Account& account, int id) {
    const Refill refill = Refill::Of(account.realm.tables, id);
    const Inventory inventory(account);
    const auto room = static_cast<int>(refill.mostHeld - inventory.Count(id));
    // Room can also be negative when more than the limit is held, so the test is for above zero
    // and not for unequal to zero.
    Require(room > 0, OneMessage::RESULT_ERROR_MAX);
    return inventory.Give(id, std::min(refill.count, room)).item;
}

void RewardAd(const Account& account, const OneMessage::AdViewReward& request, OneMessage::AdViewReward& reply) {
    const int id = request.id();
    const AdViews ads(account);
    // Taking the mutable field marks it as present on every path, so the reply carries an item
    // even from the canvas branch, which assigns none.
    ItemContent& item = *reply.mutable_itemcontent();

    if (id == ItemID::Vorava) {
        ads.Watch(id, kVoravaAdsPerDay);
        item = Inventory(account).Give(id, kVoravaPerAd).item;
    } else if (id == ItemID::RedFuzzet) {
        ads.Watch(id, kRedPointAdsPerDay);
        item = Inventory(account).Give(id, kRedPointsPerAd).item;
    } else if (id == ItemID::FurnitureBoxCount) {
        // Asked before the ad is counted and before CountPlays, so a player whose furniture takes
        // no more plays is refused first.
        Require(Furniture(account).TakesPlays(Define::FurnitureBox_AdViewReward), OneMessage::RESULT_ERROR_MAX);
        ads.Watch(id, Define::FurnitureBox_AdViewMaxCount);
        const Furniture::Plays plays = Furniture(account).CountPlays(Define::FurnitureBox_AdViewReward);
        item = plays.counterChange;
        // A box is reported only when these plays brought one; otherwise just the change of the
        // counter goes back.
        if (plays.box) *reply.mutable_furniturebox() = *plays.box;
    } else if (id == UserStageRules::kLargeCanvasAdId) {
        ads.Watch(id);
        LargeCanvas::Of(account).isUnlocked = true;
    } else {
        // Any other id is taken as an item with a refill of its own, and the refill table decides
        // the amount.
        ads.Watch(id);
        item = TopUp(account, id);
    }
    reply.set_timems(account.realm.now);
}
const Handler kAdViewReward(RewardAd);

}  // namespace
}  // namespace servers
