// The capsule machine: one yarn for a price, a ticket or an ad.
#include <array>

#include "data/TKUtility.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"

namespace servers {
namespace {

// The request's drawtype is compared with these values, so their order is part of the protocol.
enum DrawType { kVorava, kBeads, kTicket, kFreeTicket, kAd };

/// Percentages by rarity. The texts "_roulette_info_*_percentage" publish them.
using Odds = std::array<int, 5>;
constexpr Odds kPlainOdds{50, 30, 15, 4, 1};
constexpr Odds kPremiumOdds{20, 33, 30, 13, 4};

// Draws the rarity first and then a yarn evenly within it, so a yarn's own chance depends on how
// many share its rarity: with a weight of 4 and 8 such yarns, each has 0.5 percent.
int DrawYarn(Realm& realm, const Odds& odds) {
    const auto rate = static_cast<YarnRate>(realm.dice.PickWeighted(odds));
    std::vector<int> ids;
    for (const YarnData& yarn : realm.tables.yarnDatas) {
        if (yarn.rate == rate && TKUtility::CheckYarnItem(yarn.id)) ids.push_back(yarn.id);
    }
    // Pick needs at least one choice. A refusal here also undoes the payment, which Draw has
    // already taken in the same transaction.
    Require(!ids.empty(), OneMessage::RESULT_ERROR_DATA);
    return realm.dice.Pick(ids);
}

void Draw(const Account& account, const OneMessage::YarnDraw& request, OneMessage::YarnDraw& reply) {
    const EtcPriceData& prices = account.realm.tables.etcPriceData;
    const Inventory inventory(account);
    const int type = request.drawtype();
    // The reply starts as a copy of the request, so items that came with it are dropped before the
    // real ones are added.
    reply.clear_item();

    const auto pay = [&](int id, int count) { *reply.add_item() = inventory.Pay(id, count); };
    switch (type) {
        case kVorava: pay(ItemID::Vorava, prices.rouletteVoravaPrice); break;
        case kBeads: pay(ItemID::Beads, prices.rouletteBeadsPrice); break;
        case kTicket: pay(ItemID::YarnPick, prices.rouletteTicketPrice); break;
        case kFreeTicket: pay(ItemID::YarnPick_Free, 1); break;
        default:
            Require(type == kAd, OneMessage::RESULT_ERROR_DATA);
            AdViews(account).Watch(AdViews::kYarnDraw, Define::rouletteAdViewMaxCount);
    }

    // A free ticket draws at the plain odds, as Vorava and an ad do.
    const Odds& odds = type == kBeads || type == kTicket ? kPremiumOdds : kPlainOdds;
    *reply.add_item() = inventory.Give(DrawYarn(account.realm, odds), 1).item;
    Missions(account).Count(AchievementType::ROULETTE_COUNT);
}
const Handler kYarnDraw(Draw);

}  // namespace
}  // namespace servers
