// Furnishes the trailers of the made-up players from a few rooms that were arranged by hand.
#include "data/FurniturePosition.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/trailer/Trailers.h"

namespace servers {
namespace {

// Each as a camper's layout text.
constexpr std::array kRooms{
    // A picnic in the cabin.
    "0,0,9/110002,1,2,0/120061,0,0,0/120052,200,200,0/120001,208,200,0/120000,206,206,0/120003,205,203,0"
    "/120003,202,206,1/120002,207,207,0/120008,204,205,0/120013,206,205,0/120004,1,5,0/120009,4,7,0"
    "/120018,101,104,0/120075,4,3,0/120005,208,208,0",
    // By the sea.
    "0,0,12/110020,7,6,0/120063,0,0,0/120053,200,200,0/120030,203,205,0/120031,211,201,0/120024,206,201,0"
    "/120033,205,200,0/120034,209,207,0/120032,104,105,0/120075,3,5,0/120022,201,208,0/120021,211,207,0",
    // A café.
    "0,0,11/110008,9,7,1/120062,0,0,0/120050,200,200,0/120026,201,201,0/120025,204,201,0/120010,208,201,0"
    "/120012,206,200,0/120013,208,201,0/120011,207,204,0/120014,105,105,0/120006,203,207,0/120027,203,207,0"
    "/120028,205,207,0/120029,210,208,0/120018,2,4,0/120075,102,106,0/120017,210,200,0",
    // Under the stars.
    "0,0,13/110038,6,7,0/120064,0,0,0/120054,200,200,0/120040,203,205,0/120046,208,201,0/120048,205,200,0"
    "/120043,208,200,0/120045,211,202,0/120044,208,208,0/120041,201,209,0/120042,5,4,0/120049,109,105,0"
    "/120075,105,106,0",
    // The knitter's cats.
    "0,0,10/110018,5,5,0/120060,0,0,0/120051,200,200,0/120035,206,201,0/120036,201,201,0/120020,209,202,0"
    "/120024,201,206,1/120037,200,206,1/120038,206,206,0/120021,209,205,0/120023,102,105,0/120039,107,106,0"
    "/120075,3,6,0/120016,204,208,0",
};

void Furnish(const Account& account, CampingCarInfo& car, const TrailerLayout& room) {
    const GameTables& tables = account.realm.tables;
    // The reverse of Trailers::LayoutOf, which gets extendCount by subtracting the starting size.
    car.set_size(Define::Trailer_Start_Extend + room.extendCount);
    // A yarn that the table lacks is left out, and the trailer then scores 0. The yarn is added to
    // the player's own before it is placed, because ScoreOf looks up its favorability there.
    if (tables.GetYarnData(room.yarn.yarnid)) {
        Yarns(account).Add(room.yarn.yarnid, 1);
        Trailers::SetYarn(car, room.yarn);
    }

    const Furniture furniture(account);
    // Added to each piece's code, this shifts the room into the given trailer, so the same text
    // can furnish the camper or a caravan.
    const Vec2i carCode = FurniturePosition{car.idx(), AreaType::LeftWall}.Encode();
    for (const TrailerLayout::Piece& piece : room.pieces) {
        if (!tables.GetFurnitureData(piece.id)) continue;
        // AddPiece makes the piece, and its uuid then leads to the entry in the record, which is
        // the one that must get the position.
        FurnitureInfo& info = furniture.record.pieces[furniture.AddPiece(piece.id).uuid()];
        info.set_posx(carCode.x + piece.code.x);
        info.set_posy(carCode.y + piece.code.y);
        info.set_rotate(piece.rotate);
    }
}

// Every other one has a caravan as well.
void GiveTrailers(const Account& account, int index) {
    constexpr int kColors = Define::Trailer_Color_Cost_Beads.size();
    constexpr int kBackgrounds = Define::Trailer_Background_Cost.size();
    Trailers& trailers = Trailers::Of(account);
    // Trailer 0 must exist by now, since Owned refuses a missing one. Player 3 gets colour 4,
    // background 3 and a caravan of colour 5, each wrapped round at the size of its table.
    trailers.Owned(0).set_coloridx((index + 1) % kColors);
    trailers.Owned(0).set_backgroundidx(index % kBackgrounds);
    if (index % 2 == 1) trailers.Add((index + 2) % kColors);

    for (CampingCarInfo& car : trailers.cars) {
        // There are five rooms. Player 3 has room 3 in the camper and room (3 + 2) % 5 = 0 in the
        // caravan, so the two always differ. A text that can't be parsed fails at value().
        Furnish(account, car, TrailerLayout::Parse(kRooms[(index + 2 * car.idx()) % kRooms.size()]).value().front());
        // Comes after Furnish, because the score is worked out from the stored pieces and yarn.
        // Trailers::Add has already made room for it in the list.
        trailers.scores[car.idx()] = Trailers::ScoreOf(account, car.idx());
    }
}
const OnMadeUpPlayer kTrailers(GiveTrailers);

}  // namespace
}  // namespace servers
