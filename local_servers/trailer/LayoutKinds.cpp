// Saving a trailer's layout, emptying a trailer, and looking at another player's.
#include "data/trailer/TrailerUtility.h"
#include "local_servers/account/Directory.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/trailer/Trailers.h"
#include "local_servers/yarn/FavorabilityToday.h"

namespace servers {
namespace {

constexpr int kInStorage = FurniturePosition::kInStorage;

GridType GridTypeOf(const Account& account, int furnitureId) {
    const FurnitureData* data = account.realm.tables.GetFurnitureData(furnitureId);
    Require(data != nullptr);
    return data->gridType;
}

/// One that is in storage or in that trailer.
FurnitureInfo& PieceAtHand(const Account& account, const std::string& uuid, int carIdx) {
    auto& pieces = Furniture(account).record.pieces;
    // Has to come before the lookup, since the index operator would add an empty piece for an
    // unknown uuid. The reference returned is to the stored piece, so callers change the record
    // itself.
    Require(pieces.contains(uuid));
    FurnitureInfo& piece = pieces[uuid];
    Require(piece.posx() == kInStorage || FurniturePosition::CarIndexOf(piece.posx()) == carIdx);
    return piece;
}

// The x position is what marks a piece as stored; the rest is reset so that nothing remains of its
// former place.
void Store(FurnitureInfo& piece) {
    piece.set_posx(kInStorage);
    piece.set_posy(kInStorage);
    piece.set_rotate(false);
}

void Move(const Account& account, const FurnitureInfo& moved, int carIdx) {
    FurnitureInfo& piece = PieceAtHand(account, moved.uuid(), carIdx);
    // The x position also tells the trailer, so this keeps a piece from being moved into a trailer
    // other than the one being confirmed. The id must match the stored piece, as the request names
    // both.
    Require(moved.id() == piece.id() && moved.posx() >= 0 && FurniturePosition::CarIndexOf(moved.posx()) == carIdx);
    piece.set_posx(moved.posx());
    piece.set_posy(moved.posy());
    piece.set_rotate(moved.rotate());
}

void PlaceYarn(const Account& account, const FurnitureInfo& yarn, CampingCarInfo& car) {
    // A yarn sent with the storage position clears the trailer's yarn, whatever its id.
    if (yarn.posx() == kInStorage) return Trailers::SetYarn(car, {});
    Yarns(account).Owned(yarn.id());
    for (const CampingCarInfo& other : Trailers::Of(account).cars) {
        // A yarn stands in one trailer at a time. The trailer itself is recognised by its address
        // and passed over, so that its yarn can be moved within it.
        Require(&other == &car || other.deployyarn() != yarn.id());
    }
    Trailers::SetYarn(car, {yarn.id(), {yarn.posx(), yarn.posy()}, yarn.rotate()});
}

void Confirm(const Account& account, const OneMessage::CampingCarConfirm& request,
             OneMessage::CampingCarConfirm& reply) {
    CampingCarInfo& car = Trailers::Of(account).Owned(request.caridx());
    // Returns come before moves, so a piece named in both lists ends up placed.
    for (const std::string& uuid : request.returnfurniture()) Store(PieceAtHand(account, uuid, car.idx()));
    for (const FurnitureInfo& moved : request.modifyfurniture()) Move(account, moved, car.idx());
    // Without yarn data the trailer's yarn stays as it is.
    if (!request.has_yarndeployinfo()) return;

    // A yarn that takes another's place can't be petted before tomorrow.
    const int formerYarn = car.deployyarn();
    PlaceYarn(account, request.yarndeployinfo(), car);
    // Going from yarn 3 to yarn 5 counts as a replacement. Placing one in a trailer without a
    // yarn, moving the same one or taking it away doesn't.
    if (formerYarn != 0 && car.deployyarn() != 0 && car.deployyarn() != formerYarn) {
        FavorabilityToday::Of(account).touchesByTrailer[car.idx()] = 1;
        reply.set_isupdatefavorability(true);
    }
}
const Handler kConfirm(Confirm);

void ReturnAll(const Account& account, const OneMessage::CampingCarAllReturn& request,
               OneMessage::CampingCarAllReturn& reply) {
    reply.clear_returnuuid();
    // The layout is a copy that lives as long as the loop, so storing the pieces doesn't disturb
    // the iteration.
    for (const TrailerLayout::Piece& piece : Trailers::LayoutOf(account, request.caridx()).pieces) {
        // Skins stay on the trailer and are not listed in the reply. The yarn isn't touched
        // either.
        if (TrailerUtility::IsSkin(GridTypeOf(account, piece.id))) continue;
        Store(PieceAtHand(account, piece.uuid, request.caridx()));
        reply.add_returnuuid(piece.uuid);
    }
}
const Handler kAllReturn(ReturnAll);

void Describe(const Account& account, const OneMessage::CampingCarDeployData& request,
              OneMessage::CampingCarDeployData& reply) {
    const std::optional<Account> host = Directory(account.realm).Find(request.useruuid());
    Require(host.has_value());
    std::vector<TrailerLayout> layouts;
    // The text covers all of the host's trailers, in the order of their index.
    for (const CampingCarInfo& car : Trailers::Of(*host).cars) layouts.push_back(Trailers::LayoutOf(*host, car.idx()));
    reply.set_deploydata(TrailerLayout::ToText(layouts));
}
const Handler kDeployData(Describe);

}  // namespace
}  // namespace servers
