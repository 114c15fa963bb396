// What makes a yarn grow: potions, the gifts that are made of them, and petting.
#include <algorithm>

#include "data/YarnGrowth.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/trailer/Trailers.h"
#include "local_servers/yarn/FavorabilityToday.h"

namespace servers {
namespace {

// Serves the requests that raise a yarn's exp or favorability, and the one that turns potions into
// a gift. Those that use up items go through Spend, which pays for each entry and sums its worth
// by a rule the caller passes in; the caller then judges the sum. Favorability is held back twice:
// by the day's counts in FavorabilityToday, through UseUp, and by the room left below
// Define::Max_Favorability.
constexpr int kTouchesPerDay = 1;
constexpr int kFavorabilityPerTouch = 1;

// Looks through the potions of every kind, since the id alone doesn't tell the kind. The answer
// refers into the realm's tables.
const PotionData& PotionOf(const Account& account, int id) {
    const PotionData* found = nullptr;
    for (const auto& [kinds, potions] : account.realm.tables.potionDatas) {
        if (const auto match = std::ranges::find(potions, id, &PotionData::id); match != potions.end()) found = &*match;
    }
    Require(found != nullptr, OneMessage::RESULT_MISMATCH_POTION);
    return *found;
}

// Takes the items, lists them as costs, and sums up what they are worth. Entries of none are passed over.
template <class Worth>
int64_t Spend(const Account& account, const Repeated<ItemContent>& items, Repeated<ItemContent>& costs, Worth worth) {
    costs.Clear();
    int64_t sum = 0;
    for (const ItemContent& item : items) {
        // A negative number would lower the sum.
        Require(item.number() >= 0, OneMessage::RESULT_MISMATCH_NUMBER);
        // Skipped before worth is asked, so an entry of none is not refused even if its id would
        // be.
        if (item.number() == 0) continue;
        // Widened before multiplying, so that a large number can't overflow an int. The worth also
        // comes before the payment, as it may refuse the item.
        sum += static_cast<int64_t>(worth(item.id())) * item.number();
        *costs.Add() = Inventory(account).Pay(item.id(), item.number());
    }
    return sum;
}

void ApplyExp(const Account& account, const OneMessage::YarnExpApply& request, OneMessage::YarnExpApply& reply) {
    const Yarns yarns(account);
    OneMessage::Yarn& yarn = yarns.Owned(request.id());
    const YarnData& data = account.realm.tables.yarnDatasDIc.at(yarn.id());
    // Kept from before the exp is added, to tell below how many levels were gained.
    const int level = yarns.LevelOf(yarn);
    Require(level < Define::maxYarnLevel, OneMessage::RESULT_ERROR_MAX);

    const int64_t exp = Spend(account, request.useitem(), *reply.mutable_useitem(), [&](int id) {
        const PotionData& potion = PotionOf(account, id);
        // A potion suits yarns of its own kind, or any yarn if its kind is All.
        Require(potion.kinds == data.kinds || potion.kinds == YarnKinds::All, OneMessage::RESULT_MISMATCH_POTION);
        return Define::expPotionExp.at(potion.expIndex);
    });
    // Refuses a request that lists nothing, or only entries of none.
    Require(exp > 0, OneMessage::RESULT_MISMATCH_POTION);
    *reply.add_useitem() = Inventory(account).Pay(ItemID::Vorava, YarnGrowth::ExpPrice(data.rate, yarn.exp(), exp));
    // Only after the price above, which is reckoned from the exp the yarn had before.
    yarn.set_exp(yarn.exp() + exp);
    // One request may gain several levels, and the mission counts each: from 3 to 5 counts 2.
    if (const int gained = yarns.LevelOf(yarn) - level; gained > 0) {
        Missions(account).Count(AchievementType::YARN_LEVELUP, 0, gained);
    }
}
const Handler kYarnExpApply(ApplyExp);

void MakeGift(const Account& account, const OneMessage::CreateGift& request, OneMessage::CreateGift& reply) {
    // PotionOf is asked here so that an item which is no potion is refused.
    const int64_t points = Spend(account, request.useitem(), *reply.mutable_useitem(),
                                 [&](int id) { return YarnGrowth::GiftPoints(PotionOf(account, id).id); });
    Require(points >= Define::Need_Point_Gift, OneMessage::RESULT_MISMATCH_POTION);
    // One gift comes of a request however many points it has; those beyond the threshold reached
    // are lost.
    const int gift = points >= Define::Need_Point_SpecialGift ? ItemID::GiftBig : ItemID::GiftSmall;
    *reply.mutable_resultitem() = Inventory(account).Give(gift, 1).item;
}
const Handler kCreateGift(MakeGift);

// Answers what is left of the day's limit.
int UseUp(int& usedToday, int64_t count, int limit) {
    // Checked before the counter moves. With a limit of 3 and 1 used, a count of 2 passes and
    // leaves 0, while 3 is refused.
    Require(usedToday + count <= limit, OneMessage::RESULT_ERROR_MAX);
    usedToday += static_cast<int>(count);
    return limit - usedToday;
}

void RequireInTrailer(const Account& account, int yarnId, int carIndex) {
    const auto& cars = Trailers::Of(account).cars;
    // The index comes from the request, so it must be within the list before it is used below.
    Require(carIndex >= 0 && carIndex < std::ssize(cars), OneMessage::RESULT_MISMATCH_CAMPINGCAR);
    Require(cars[carIndex].deployyarn() == yarnId, OneMessage::RESULT_MISMATCH_YARN);
}

int64_t GiveGifts(const Account& account, const OneMessage::YarnFavorability& request,
                  OneMessage::YarnFavorability& reply) {
    const int64_t points = Spend(account, request.useitem(), *reply.mutable_useitem(), [](int id) {
        Require(YarnGrowth::FavorabilityOf(id) > 0, OneMessage::RESULT_ERROR_INVALID);
        return YarnGrowth::FavorabilityOf(id);
    });
    Require(points > 0, OneMessage::RESULT_MISMATCH_NUMBER);
    int64_t count = 0;
    // The limit is on single gifts, not requests: two of one kind and one of another count as
    // three. Spend has already refused negative numbers, so none can lower the count.
    for (const ItemContent& gift : request.useitem()) count += gift.number();
    // Each yarn has its own count, which starts at 0 with its first gift of the day.
    int& givenToday = FavorabilityToday::Of(account).giftsByYarn[request.yarnid()];
    reply.set_remainingcount(UseUp(givenToday, count, Define::maxGiftCount));
    return points;
}

void WinFavour(const Account& account, const OneMessage::YarnFavorability& request,
               OneMessage::YarnFavorability& reply) {
    const Yarns yarns(account);
    OneMessage::Yarn& yarn = yarns.Owned(request.yarnid());
    // A yarn that is already full is refused before a touch or a gift is used up.
    const int room = Define::Max_Favorability - yarn.favorability();
    Require(room > 0, OneMessage::RESULT_ERROR_MAX);

    FavorabilityToday& today = FavorabilityToday::Of(account);
    // What a touch is worth; only the branch for gifts replaces it.
    int64_t points = kFavorabilityPerTouch;
    reply.clear_useitem();
    if (request.type() == YarnGrowth::MainYarnTouch) {
        Require(yarns.record.mainYarn.id() == yarn.id(), OneMessage::RESULT_MISMATCH_YARN);
        reply.set_remainingcount(UseUp(today.mainYarnTouches, 1, kTouchesPerDay));
    } else if (request.type() == YarnGrowth::TrailerTouch) {
        RequireInTrailer(account, yarn.id(), request.campingcarid());
        // Counted by trailer, not by yarn: another yarn put into the same trailer gets no second
        // touch that day.
        reply.set_remainingcount(UseUp(today.touchesByTrailer[request.campingcarid()], 1, kTouchesPerDay));
    } else {
        Require(request.type() == YarnGrowth::Gifts, OneMessage::RESULT_ERROR_INVALID);
        RequireInTrailer(account, yarn.id(), request.campingcarid());
        points = GiveGifts(account, request, reply);
    }
    // With room for 2, gifts worth 5 add 2, though all of them are spent. The reply carries what
    // was really added, and the yarn grows by that same number.
    reply.set_resultfavorability(static_cast<int>(std::min<int64_t>(points, room)));
    yarn.set_favorability(yarn.favorability() + reply.resultfavorability());
}
const Handler kYarnFavorability(WinFavour);

}  // namespace
}  // namespace servers
