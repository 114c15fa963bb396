/*
 * Pays out a finished play and remembers its Vorava and experience, so that one later ad request
 * can pay them again. Give overwrites the stored LastPrize on each play, and DoublePrize reads it
 * and clears its flag. A prize that was not doubled before the next play can therefore no longer
 * be.
 */
#include "local_servers/stages/PlayRewards.h"

#include "local_servers/books/AdViews.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/RewardBoxes.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr float kPotionPercent = 30;

struct LastPrize {
    bool mayDouble = false;
    int vorava = 0;
    int passExp = 0;
    RECORD("LastPrize", mayDouble, vorava, passExp)
};

void DoublePrize(const Account& account, const OneMessage::StageClearAdReward&, OneMessage::StageClearAdReward& reply) {
    LastPrize& prize = Stored<LastPrize>(account);
    // Clears the flag while testing it, so a repeated request is refused. If a later step refuses,
    // the rollback restores the flag.
    Require(std::exchange(prize.mayDouble, false), OneMessage::RESULT_RECEIVED_REWARD);
    AdViews(account).Watch(ItemID::None);
    *reply.mutable_item() = Inventory(account).Give(ItemID::Vorava, prize.vorava).item;
    reply.set_getexp(SeasonPass(account).AddExp(prize.passExp));
    reply.set_timems(account.realm.now);
}
const Handler kStageClearAdReward(DoublePrize);

}  // namespace

PlayRewards PlayRewards::Give(const Account& account, const PlayPrize& prize) {
    const Inventory inventory(account);
    const Furniture::Plays plays = Furniture(account).CountPlays(1);
    // After a prize of 30 Vorava the ad gives another 30, so 60 in all; the potion and the reward
    // box are not stored and so not doubled.
    Stored<LastPrize>(account) = {true, prize.vorava, prize.passExp};

    PlayRewards rewards{{inventory.Give(ItemID::Vorava, prize.vorava).item, plays.counterChange},
                        SeasonPass(account).AddExp(prize.passExp),
                        plays.box};
    if (account.realm.dice.Chance(kPotionPercent)) {
        rewards.items.push_back(inventory.Give(DrawPotion(account.realm), 1).item);
    }
    if (prize.rewardBox != ItemID::None) rewards.items.push_back(inventory.Give(prize.rewardBox, 1).item);
    return rewards;
}

}  // namespace servers
