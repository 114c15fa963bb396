// Claiming the next reward on a track of the season pass.
#include "local_servers/books/Inventory.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/realm/Handler.h"

namespace servers {
namespace {

// Each claim takes exactly one row, the next on the chosen track, so the client names a track but
// never a row.
void Claim(const Account& account, const OneMessage::ExpReward& request, OneMessage::ExpReward& reply) {
    const SeasonPass pass(account);
    SeasonPassInfo& info = pass.Info();
    const bool isFree = request.isfree();
    // The free and the paid track have counters of their own, each the index of its next row, and
    // so can be at different places.
    const int row = isFree ? info.freereward() : info.passreward();
    Require(request.season() == info.seasonid(), OneMessage::RESULT_MISMATCH_SEASON);
    Require(isFree || info.ownedpass(), OneMessage::RESULT_NON_PASS_TICKET);
    // The pattern is tested for null before its rows are counted. A missing pattern and a finished
    // track get the same answer.
    Require(pass.Pattern() && row < std::ssize(pass.Pattern()->passItems), OneMessage::RESULT_RECEIVED_REWARD);
    // Row 0 is open from the start. If a section took 100 points, 250 points would open rows 0, 1
    // and 2.
    Require(row <= info.exp() / Define::passSectionExp, OneMessage::RESULT_MISMATCH_LEVEL);

    const BattlePassItemData& rewards = pass.Pattern()->passItems[row];
    const Inventory inventory(account);
    const Goods goods = isFree ? inventory.Give(rewards.freeItemID, rewards.freeItemCount)
                               : inventory.Give(rewards.passItemID, rewards.passItemCount);
    // Only the counter of the claimed track moves on, which is what keeps a row from being claimed
    // twice.
    isFree ? info.set_freereward(row + 1) : info.set_passreward(row + 1);

    *reply.mutable_itemcontent() = goods.item;
    // The reply has a single field each for a box and a piece of furniture, so the first of either
    // is reported.
    if (!goods.boxes.empty()) *reply.mutable_furniturebox() = goods.boxes.front();
    if (!goods.furniture.empty()) *reply.mutable_furnitureinfo() = goods.furniture.front();
    reply.set_useunlimiteditem(UnlimitedItems(account).Text());
    reply.set_timems(account.realm.now);
}
const Handler kExpReward(Claim);

}  // namespace
}  // namespace servers
