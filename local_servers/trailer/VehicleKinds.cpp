// What is bought for the trailers themselves: caravans, extensions, colours and backgrounds.
#include "data/trailer/TrailerRules.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/trailer/Trailers.h"

namespace servers {
namespace {

/// Refuses an index that the table doesn't have.
template <class Table>
const auto& EntryOf(const Table& table, int index) {
    Require(index >= 0 && index < std::ssize(table));
    return table[index];
}

/// The mask is one byte, with a bit for each colour or background.
bool Owns(const std::string& mask, int index) {
    // The mask 5, binary 101, owns indexes 0 and 2. An empty mask owns nothing. The range is
    // checked before the shift, which is undefined for a negative count.
    return !mask.empty() && index >= 0 && index < CHAR_BIT && (mask[0] >> index & 1) != 0;
}

void Acquire(std::string& mask, int index) {
    // An index out of range counts as not owned and would pass here, so callers check it with
    // EntryOf first.
    Require(!Owns(mask, index), OneMessage::RESULT_ALREADY_PROCESSED);
    // Gives an empty mask its zero byte. Index 2 then turns a mask of 1 into 1 | 4 = 5.
    mask.resize(1);
    mask[0] = static_cast<char>(mask[0] | 1 << index);
}

void BuyCaravan(const Account& account, const OneMessage::CampingCarBuy& request, OneMessage::CampingCarBuy& reply) {
    Trailers& trailers = Trailers::Of(account);
    // The camper isn't counted, so the first caravan costs entry 0. Once the price table has no
    // further entry, EntryOf refuses, which also limits how many caravans a player can have.
    const int caravans = static_cast<int>(trailers.cars.size()) - 1;
    Require(request.coloridx() >= 0 && request.coloridx() < std::ssize(Define::Trailer_Color_Cost_Beads));
    *reply.mutable_useitem() =
        Inventory(account).Pay(ItemID::Beads, EntryOf(Define::Trailer_AddCaravan_Cost, caravans));
    reply.set_caridx(trailers.Add(request.coloridx()).idx());
}
const Handler kBuyCaravan(BuyCaravan);

void Extend(const Account& account, const OneMessage::CampingCarAreaExtend& request,
            OneMessage::CampingCarAreaExtend& reply) {
    CampingCarInfo& car = Trailers::Of(account).Owned(request.caridx());
    // A trailer of the starting size is at step 0. The step picks both the points needed and the
    // price, and its range is checked only against the points, so the price table must be at least
    // as long.
    const int step = car.size() - Define::Trailer_Start_Extend;
    // Compares the best score so far, so a weaker week doesn't bar the extension.
    Require(car.maxscore() >= EntryOf(Define::Trailer_Extend_NeedPoints, step));
    *reply.mutable_useitem() = Inventory(account).Pay(ItemID::Beads, Define::Trailer_Extend_Cost_Beads[step]);
    car.set_size(car.size() + 1);
    Missions(account).Count(AchievementType::CAR_AREA_EXTEND);
}
const Handler kExtend(Extend);

void BuyColor(const Account& account, const OneMessage::CampingCarColorBuy& request,
              OneMessage::CampingCarColorBuy& reply) {
    // Looking up the price first refuses a bad index before the mask is changed. Colours belong to
    // a single trailer, so the same one is bought again for another.
    const int price = EntryOf(Define::Trailer_Color_Cost_Beads, request.coloridx());
    Acquire(*Trailers::Of(account).Owned(request.caridx()).mutable_color(), request.coloridx());
    *reply.mutable_useitem() = Inventory(account).Pay(ItemID::Beads, price);
}
const Handler kBuyColor(BuyColor);

void BuyBackground(const Account& account, const OneMessage::CampingCarBgBuy& request,
                   OneMessage::CampingCarBgBuy& reply) {
    const auto& [currency, price] = EntryOf(Define::Trailer_Background_Cost, request.bgidx());
    Acquire(*Trailers::Of(account).Owned(0).mutable_background(), request.bgidx());
    // A background priced in ad views costs no item, and the reply then has no used item.
    if (currency == ItemID::AD2) {
        AdViews(account).Watch(currency);
    } else {
        *reply.mutable_useitem() = Inventory(account).Pay(currency, price);
    }
}
const Handler kBuyBackground(BuyBackground);

void Decorate(const Account& account, const OneMessage::CampingCarDecorate& request, OneMessage::CampingCarDecorate&) {
    // Any type other than kApplyColor is handled as a background.
    if (request.type() == TrailerRules::kApplyColor) {
        CampingCarInfo& car = Trailers::Of(account).Owned(request.caridx());
        // Also refuses an index out of range, which Owns reports as not owned.
        Require(Owns(car.color(), request.coloridx()));
        car.set_coloridx(request.coloridx());
    } else {
        // The camper's record holds the background of all trailers.
        CampingCarInfo& camper = Trailers::Of(account).Owned(0);
        Require(Owns(camper.background(), request.bgidx()));
        camper.set_backgroundidx(request.bgidx());
    }
}
const Handler kDecorate(Decorate);

}  // namespace
}  // namespace servers
