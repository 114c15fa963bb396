// Opening and discarding furniture boxes, and combining spare pieces.
#include "data/FurniturePosition.h"
#include "data/trailer/TrailerRules.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"
#include "local_servers/trailer/FurnitureDraw.h"

namespace servers {
namespace {

constexpr float kBetterThanBoxPercent = 15;
/// Percentage points that an ad, the pass or a payment in Beads moves to the higher rate.
constexpr int kCombineBoost = 10;

/// What a re-roll needs of the last combine.
struct LastCombine {
    std::string resultUuid;  ///< empty once it has been re-rolled
    int lowerRate = 0;
    int higherPercent = 0;
    int kindPieceId = 0;
    int typePieceId = 0;
    RECORD("LastCombine", resultUuid, lowerRate, higherPercent, kindPieceId, typePieceId)
};

// Charges Beads only for kPayBeads; any other price type is charged in Vorava.
ItemContent PayEither(const Account& account, int priceType, int vorava, int beads) {
    const Inventory inventory(account);
    if (priceType == TrailerRules::kPayBeads) return inventory.Pay(ItemID::Beads, beads);
    return inventory.Pay(ItemID::Vorava, vorava);
}

void OpenBox(const Account& account, const OneMessage::OpenFurnitureBox& request, OneMessage::OpenFurnitureBox& reply) {
    const Furniture furniture(account);
    // Extracting the box checks that the player has it and uses it up in one step, while the node
    // keeps its id readable for the cost and the rate below.
    const auto box = furniture.record.boxes.extract(request.uuid());
    Require(!box.empty());
    const auto cost = TrailerRules::GetBoxOpenCost(box.mapped().id());
    *reply.mutable_useitem() = PayEither(account, request.type(), cost.vorava, cost.beads);

    int rate = TrailerRules::RateOfBox(box.mapped().id(), ItemID::FurnitureBox1);
    // A box of the highest rate, kRateCount - 1, is not rolled for, since there is no rate above
    // it. Any other has a chance of 15 percent to give a piece one rate higher.
    if (rate + 1 < TrailerRules::kRateCount && account.realm.dice.Chance(kBetterThanBoxPercent)) ++rate;
    *reply.mutable_furnitureinfo() = furniture.AddPiece(DrawFurniture(account.realm, rate));
}
const Handler kOpenBox(OpenBox);

void DiscardBoxes(const Account& account, const OneMessage::FurnitureBoxRemove& request,
                  OneMessage::FurnitureBoxRemove&) {
    // A uuid that the player doesn't have is passed over without a refusal.
    for (const std::string& uuid : request.uuid()) Furniture(account).record.boxes.erase(uuid);
}
const Handler kDiscardBoxes(DiscardBoxes);

/// Takes a piece out of the stock for good.
const FurnitureData& Take(const Account& account, const std::string& uuid) {
    // The piece leaves the record here, but the returned data belongs to the game tables and so
    // outlives it. A piece that stands in a trailer is refused.
    const auto piece = Furniture(account).record.pieces.extract(uuid);
    Require(!piece.empty() && piece.mapped().posx() == FurniturePosition::kInStorage);
    const FurnitureData* data = account.realm.tables.GetFurnitureData(piece.mapped().id());
    Require(data != nullptr, OneMessage::RESULT_ERROR_DATA);
    return *data;
}

/// The last piece of its sort stays with the player.
const FurnitureData& TakeSpare(const Account& account, const std::string& uuid) {
    // The piece is taken before the search, so the search sees only what remains, placed pieces
    // included. As each call removes its piece, a combine of three equal pieces needs a fourth,
    // and the same uuid can't fill two slots.
    const FurnitureData& data = Take(account, uuid);
    Require(std::ranges::any_of(Furniture(account).record.pieces,
                                [&data](const auto& entry) { return entry.second.id() == data.id; }));
    return data;
}

FurnitureInfo Roll(const Account& account, const LastCombine& combine) {
    Realm& realm = account.realm;
    std::optional<int> kinds;
    std::optional<GridType> type;
    // An id without data in the table leaves its wish unset, and the draw then ignores it.
    if (const FurnitureData* piece = realm.tables.GetFurnitureData(combine.kindPieceId)) kinds = piece->kinds;
    if (const FurnitureData* piece = realm.tables.GetFurnitureData(combine.typePieceId)) type = piece->gridType;
    // With lowerRate 1 and higherPercent 30, the draw asks for rate 2 in 30 of 100 cases and for
    // rate 1 in the others.
    const bool isHigher = realm.dice.Chance(static_cast<float>(combine.higherPercent));
    return Furniture(account).AddPiece(DrawFurniture(realm, combine.lowerRate + (isHigher ? 1 : 0), kinds, type));
}

void Combine(const Account& account, const OneMessage::FurnitureCombine& request, OneMessage::FurnitureCombine& reply) {
    std::array<int, 3> rates{};
    // The loop reads exactly three slots, so the size has to be checked before it.
    Require(request.baseuuidlist_size() == std::ssize(rates));
    for (int slot = 0; slot < std::ssize(rates); ++slot) {
        rates[slot] = static_cast<int>(TakeSpare(account, request.baseuuidlist(slot)).rate);
    }
    *reply.mutable_useitem() =
        PayEither(account, request.type(), Define::Furniture_Combine_Vorava, Define::Furniture_Combine_Beads);

    const auto [lower, higher] = TrailerRules::CombineChances(rates);
    // This refers to the stored record. The assignment below resets the wishes and the result of
    // the former combine, and what is set after it stays for a later re-roll.
    LastCombine& combine = Stored<LastCombine>(account);
    combine = {.lowerRate = lower.rate, .higherPercent = higher.percent};
    // An ad turns 20 percent into 30. A chance of 0 stays 0, so the ad can't open a rate that the
    // three pieces don't lead to.
    if (request.isviewad() && higher.percent > 0) combine.higherPercent += kCombineBoost;
    // The pieces that name a wish are used up too, and must still be spare after the three above
    // are gone.
    if (!request.addkinduuid().empty()) combine.kindPieceId = TakeSpare(account, request.addkinduuid()).id;
    if (!request.addtypeuuid().empty()) combine.typePieceId = TakeSpare(account, request.addtypeuuid()).id;
    *reply.mutable_furniture() = Roll(account, combine);
    combine.resultUuid = reply.furniture().uuid();
}
const Handler kCombine(Combine);

void Reform(const Account& account, const OneMessage::FurnitureCombineReform& request,
            OneMessage::FurnitureCombineReform& reply) {
    LastCombine& combine = Stored<LastCombine>(account);
    // Only the result of the latest combine is accepted, and only until its first re-roll.
    Require(request.furnitureuuid() == combine.resultUuid, OneMessage::RESULT_ALREADY_PROCESSED);
    // The stored uuid is emptied as it is handed over, and the new piece's uuid isn't stored,
    // which limits a combine to one re-roll. Take is used instead of TakeSpare because the result
    // may be the only piece of its sort.
    Take(account, std::exchange(combine.resultUuid, {}));
    AdViews(account).Watch(Define::furnitureStartIdx);
    *reply.mutable_furniture() = Roll(account, combine);
}
const Handler kReform(Reform);

}  // namespace
}  // namespace servers
