// Three spare yarns become one of their average rate or, with luck, of the next.
#include <algorithm>

#include "local_servers/books/AdViews.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"

namespace servers {
namespace {

// Serves the request to combine yarns: it takes the payment, uses up the spares, draws a new yarn
// and counts the mission. The way of paying sets the luck, and the luck decides whether the drawn
// rate is the spares' average or one above it.
enum Payment { kVorava, kBeads };

// Both the number of spares a request must name and the divisor of their average.
constexpr int kIngredients = 3;

// The chance of the next rate, in percent.
constexpr float kPlainLuck = 30;
// Also the luck of a pass owner who pays with Vorava, ad or not; the two don't add up.
constexpr float kAdLuck = 45;
constexpr float kBeadsLuck = 60;

// Takes the spares, and answers their average rate.
int UseSpares(const Account& account, const OneMessage::YarnCombine& request) {
    Require(request.useyarnid_size() == kIngredients, OneMessage::RESULT_MISMATCH_NUMBER);
    int rates = 0;
    for (const int id : request.useyarnid()) {
        OneMessage::Yarn& yarn = Yarns(account).Owned(id);
        // One of each yarn must stay with the player. The same id may be named more than once, as
        // each round sees the number already lowered: three times the same yarn takes a number of
        // at least 4.
        Require(yarn.number() > 1, OneMessage::RESULT_MISMATCH_YARN);
        yarn.set_number(yarn.number() - 1);
        rates += static_cast<int>(account.realm.tables.yarnDatasDIc.at(id).rate);
    }
    // Whole division rounds down: rates of 1, 2 and 2 sum to 5 and average 1.
    return rates / kIngredients;
}

// Draws among all yarns of the rate in the tables, whether or not the player has them.
int DrawYarn(Realm& realm, YarnRate rate) {
    std::vector<int> ids;
    for (const YarnData& yarn : realm.tables.yarnDatas) {
        if (yarn.rate == rate) ids.push_back(yarn.id);
    }
    Require(!ids.empty(), OneMessage::RESULT_ERROR_DATA);
    return realm.dice.Pick(ids);
}

void Combine(const Account& account, const OneMessage::YarnCombine& request, OneMessage::YarnCombine& reply) {
    // Settled first, so that the else branch below can only mean kVorava.
    Require(request.type() == kVorava || request.type() == kBeads, OneMessage::RESULT_ERROR_INVALID);
    const EtcPriceData& prices = account.realm.tables.etcPriceData;
    const bool ownsPass = SeasonPass(account).Info().ownedpass();
    const Inventory inventory(account);

    // The spares are not listed: the client takes them off by itself.
    reply.clear_item();
    float luck = kBeadsLuck;
    if (request.type() == kBeads) {
        // With Beads the pass changes the price and leaves the luck alone; with Vorava it is the
        // other way round.
        const int price = ownsPass ? prices.combineBeadsPassPrice : prices.combineBeadsPrice;
        *reply.add_item() = inventory.Pay(ItemID::Beads, price);
    } else {
        *reply.add_item() = inventory.Pay(ItemID::Vorava, prices.combineVoravaPrice);
        if (request.isviewad()) AdViews(account).Watch(ItemID::YarnBegin);
        luck = ownsPass || request.isviewad() ? kAdLuck : kPlainLuck;
    }

    const int rate = UseSpares(account, request) + (account.realm.dice.Chance(luck) ? 1 : 0);
    // The cap matters when the spares average VeryHigh and luck adds one: the draw stays at
    // VeryHigh.
    const int id = DrawYarn(account.realm, std::min(static_cast<YarnRate>(rate), YarnRate::VeryHigh));
    *reply.add_item() = inventory.Give(id, 1).item;
    Missions(account).Count(AchievementType::COMBINE_YARN);
}
const Handler kYarnCombine(Combine);

}  // namespace
}  // namespace servers
