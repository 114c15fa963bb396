/*
 * Stores furniture and unopened boxes by uuid, and turns plays into boxes. The plays towards the
 * next box are not in this record but an item in the Inventory, which in turn calls AddPiece and
 * AddBox when it gives such goods.
 */
#include "local_servers/books/Furniture.h"

#include <algorithm>
#include <array>

#include "data/FurniturePosition.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

// The weights add up to 100, so they read as percentages. The place drawn is added to the first
// box's id, which needs the five ids to be consecutive.
constexpr std::array kBoxWeights{45, 28, 16, 8, 3};
constexpr int kPlaysPerBox = Define::FurnitureBox_Need_ClearCount;

void FillAccount(const Account& account, OneMessage::AccountCheckExtend& record) {
    const Furniture::Record& owned = Furniture(account).record;
    for (const auto& [uuid, piece] : owned.pieces) *record.add_furnitureinfo() = piece;
    for (const auto& [uuid, box] : owned.boxes) *record.add_furniturebox() = box;
}
const Fills<OneMessage::AccountCheckExtend> kAccount(FillAccount);

}  // namespace

Furniture::Furniture(const Account& account) : record(Stored<Record>(account)), account(account) {}

FurnitureInfo Furniture::AddPiece(int id) const {
    // Has to be found out before the new piece is stored, or no piece would be the first of its
    // kind.
    const bool isFirstOfItsKind =
        std::ranges::none_of(record.pieces, [id](const auto& entry) { return entry.second.id() == id; });
    Missions(account).Count(AchievementType::FURNITURE_OBTAIN);
    if (isFirstOfItsKind) Missions(account).Count(AchievementType::FURNITURE_COLLECT);

    FurnitureInfo piece;
    piece.set_uuid(account.realm.NewUuid());
    piece.set_id(id);
    piece.set_posx(FurniturePosition::kInStorage);
    piece.set_posy(FurniturePosition::kInStorage);
    return record.pieces[piece.uuid()] = piece;
}

FurnitureBox Furniture::AddBox(int id) const {
    Require(HasRoomForBox(), OneMessage::RESULT_ERROR_MAX);
    FurnitureBox box;
    box.set_uuid(account.realm.NewUuid());
    box.set_id(id);
    box.set_timems(account.realm.now);
    return record.boxes[box.uuid()] = box;
}

bool Furniture::TakesPlays(int plays) const {
    // With no room for a box and the counter at 3, two more plays fit and three don't.
    return HasRoomForBox() || Inventory(account).Count(ItemID::FurnitureBoxCount) + plays <= kPlaysPerBox;
}

// Earns at most one box a call. From 4, two plays make 6: a box is added, 1 is left, and the
// change is -3. Without room the counter stops at 5, a change of +1.
Furniture::Plays Furniture::CountPlays(int plays) const {
    const Inventory inventory(account);
    const auto before = static_cast<int>(inventory.Count(ItemID::FurnitureBoxCount));

    Plays result;
    int after = before + plays;
    if (after >= kPlaysPerBox && HasRoomForBox()) {
        result.box = AddBox(ItemID::FurnitureBox1 + account.realm.dice.PickWeighted(kBoxWeights));
        after -= kPlaysPerBox;
    }
    const int change = std::min(after, kPlaysPerBox) - before;
    // Neither Pay nor Give takes a negative count, so the sign decides which is called.
    result.counterChange = change < 0 ? inventory.Pay(ItemID::FurnitureBoxCount, -change)
                                      : inventory.Give(ItemID::FurnitureBoxCount, change).item;
    return result;
}

}  // namespace servers
