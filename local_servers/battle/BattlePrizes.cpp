/*
 * Turns a player's final placing into a prize, which PlayRewards books, and into the message that
 * reports it. The missions are counted before anything else, so a duel, which returns early
 * without a prize, still counts for them.
 */
#include "local_servers/battle/BattlePrizes.h"

#include <array>

#include "local_servers/books/Missions.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/stages/PlayRewards.h"

namespace servers {
namespace {

constexpr std::array<PlayPrize, 3> kByLastRound{{{50, 5}, {120, 10}, {200, 15}}};
constexpr std::array<PlayPrize, 3> kForPodium{
    {{600, 40, ItemID::BoxGold}, {400, 30, ItemID::BoxSilver}, {300, 20, ItemID::BoxBronz}}};
constexpr std::array<PlayPrize, 4> kByRankOfFour{{{200, 15}, {120, 10}, {80, 5}, {40, 5}}};

constexpr int kUnlimitedYellowPoint = 25005;
// The first factor is 64 bits wide so that the whole product is worked out in 64 bits; the result
// is far beyond what 32 bits can hold.
constexpr int64_t kCenturyMs = int64_t{100} * 365 * 24 * Define::hourToMs;

PlayPrize PrizeFor(const Room::Placing& placing) {
    // Ranks start at 1 and rounds at 0, and at() throws outside the tables. In a battle of four,
    // rank 2 earns {120, 10}. In the other modes rank 2 earns {400, 30} with a silver box, while
    // rank 7 that got as far as round 1 earns {120, 10} by its round.
    if (placing.mode == OneMessage::C4_MODE) return kByRankOfFour.at(placing.rank - 1);
    return placing.rank <= std::ssize(kForPodium) ? kForPodium.at(placing.rank - 1) : kByLastRound.at(placing.round);
}

// A battle of four costs a yellow point, and nothing hands those out one by one.
void OpenBattlesOfFour(const Account& account) {
    UnlimitedItems(account).Extend(kUnlimitedYellowPoint, kCenturyMs);
}
const OnNewAccount kYellowPoint(OpenBattlesOfFour);

}  // namespace

OneMessage BattlePrizes::Give(const Account& account, const Room::Placing& placing) {
    Missions(account).Count(AchievementType::PVP_PLAY_COUNT);
    if (placing.rank == 1) Missions(account).Count(AchievementType::PVP_RANK, 1);

    OneMessage message;
    message.set_type(OneMessage::BATTLERESULT);
    OneMessage::BattleResult& result = *message.mutable_battleresult();
    result.set_type(placing.mode);
    result.mutable_guidlist()->Assign(placing.ranking.begin(), placing.ranking.end());
    result.set_timems(account.realm.now);
    // Clients book nothing from the result of a duel.
    if (placing.mode == OneMessage::PVP_MODE) return message;

    const PlayRewards rewards = PlayRewards::Give(account, PrizeFor(placing));
    result.mutable_itemcontent()->Assign(rewards.items.begin(), rewards.items.end());
    result.set_exp(rewards.passExp);
    if (rewards.furnitureBox) *result.mutable_furniturebox() = *rewards.furnitureBox;
    return message;
}

}  // namespace servers
