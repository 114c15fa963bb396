/*
 * Carries a room's pending changes into the player's records, and can put those records back.
 * Write handles each changed uuid by its action, gathers what it returned or updated in a
 * Difference, and ends with the trailer itself. A SavedLayout has to be constructed before Write,
 * because it copies the records as they are at that moment. Restore then works from that copy
 * alone: first the pieces, then the stock, then the trailer's lists.
 */
#include "trailer/placing/SavedLayout.h"

#include "data/trailer/TrailerUtility.h"
#include "state/trailer/PlayerFurniture.h"
#include "trailer/placing/PendingChanges.h"
#include "trailer/room/Trailer.h"

namespace {

// True when that changed the piece's record.
bool WritePlace(const Trailer& room, const FurnitureData& data, const std::string& uuid) {
    const auto write = [&](AreaType area, Vec2i origin, bool isRotation) {
        return PlayerFurniture::TryUpdateFurniture(uuid, data.id, room.carIndex, area, origin, isRotation);
    };
    // A skin has no tile of its own, so it is written at zero without being looked up among the
    // placed pieces.
    if (data.gridType == GridType::WallFill) return write(AreaType::LeftWall, Vec2i(0), false);
    if (data.gridType == GridType::FloorFill) return write(AreaType::Floor, Vec2i(0), false);

    // A piece that does not stand in the room leaves its record as it was and counts as unchanged.
    const auto placed = std::ranges::find(room.GetPlaceList(), uuid, &FurnitureObject::UUID);
    if (placed == room.GetPlaceList().end()) return false;
    const FurnitureObject& piece = **placed;
    // An item on furniture is recorded in floor tiles: origin (2, 3) on a top of height 1 is
    // written as (3, 4). On a wall the area already tells which way the piece faces, so the
    // rotation is written as false.
    return write(piece.placeArea, piece.ParentInOrigin(),
                 piece.IsRotation() && !TrailerUtility::IsWall(piece.placeArea));
}

FurnitureInfo YarnInfoOf(const TrailerYarn& yarn, const PendingChanges::YarnChange& change) {
    // A removed yarn is reported with kInStorage for both coordinates and no rotation, whatever
    // the object in the room still holds.
    const bool stands = change.placeAction != PlaceAction::Delete;
    FurnitureInfo info;
    info.set_id(change.id);
    info.set_posx(stands ? yarn.origin.x : FurniturePosition::kInStorage);
    info.set_posy(stands ? yarn.origin.y : FurniturePosition::kInStorage);
    info.set_rotate(stands && yarn.IsRotation());
    return info;
}

}  // namespace

TrailerLayout SavedLayout::Read(const UserTrailerData& trailer) {
    TrailerLayout layout{trailer.carIndex, trailer.colorIndex, trailer.extendCount,
                         PlayerFurniture::userTrailerSystemData.backgroundIndex, trailer.yarnPlaceData};
    for (const std::string& uuid : trailer.placedUUIDs) {
        if (const FurnitureInfo* info = PlayerFurniture::UUIDToFurnitureInfo(uuid)) {
            layout.pieces.push_back({info->id(), {info->posx(), info->posy()}, info->rotate(), uuid});
        }
    }
    return layout;
}

SavedLayout::Difference SavedLayout::Write(const Trailer& room, const PendingChanges& changes,
                                           UserTrailerData& trailer) {
    Difference difference;
    for (const auto& [uuid, action] : changes.changedObjects) {
        const FurnitureData* data = PlayerFurniture::UUIDToFurnitureData(uuid);
        // A removal is reported even if the uuid has no data; an update needs the data, and a
        // record that really changed.
        if (action == PlaceAction::Delete) {
            PlayerFurniture::ClearFurniture(uuid);
            difference.returnFurnitures.push_back(uuid);
        } else if (data && WritePlace(room, *data, uuid)) {
            difference.updateFurnitureInfos.push_back(*PlayerFurniture::UUIDToFurnitureInfo(uuid));
        }
    }
    if (changes.changedYarn.placeAction != PlaceAction::None) {
        difference.updateYarnInfo = YarnInfoOf(*room.placeYarn, changes.changedYarn);
    }
    room.SaveTrailer(trailer);
    return difference;
}

void SavedLayout::Return(const Repeated<std::string>& uuids, UserTrailerData& trailer) {
    for (const std::string& uuid : uuids) {
        const FurnitureInfo* info = PlayerFurniture::UUIDToFurnitureInfo(uuid);
        // A piece already in storage is skipped, so the trailer's lists are not touched for it.
        if (!info || info->posx() == FurniturePosition::kInStorage) continue;
        trailer.RemoveFurnitureNoneSkin(uuid);
        PlayerFurniture::ClearFurniture(uuid);
    }
}

SavedLayout::SavedLayout(const UserTrailerData& trailer, const PendingChanges& changes) : copy(trailer) {
    for (const auto& [uuid, action] : changes.changedObjects) {
        // The record is copied by value, so later writes do not reach it.
        if (const FurnitureInfo* info = PlayerFurniture::UUIDToFurnitureInfo(uuid)) *pieces.Add() = *info;
    }
}

void SavedLayout::Restore() const {
    PlayerFurniture::UpdateFurnitures(pieces);
    for (const FurnitureInfo& piece : pieces) {
        const auto stock = PlayerFurniture::UUIDToUserFurnitureData(piece.uuid());
        if (!stock) continue;
        // The uuid leaves the waiting list whatever its former place, and only a piece that was in
        // storage is given back.
        std::erase(stock->waituuids, piece.uuid());
        if (piece.posx() == FurniturePosition::kInStorage) stock->ReturnUUID(piece.uuid());
    }

    const auto trailer = PlayerFurniture::userTrailerSystemData.GetTrailerdata(copy.carIndex);
    if (!trailer) return;
    // Only what a save changes is put back; the trailer's other fields keep their present values.
    trailer->placedUUIDs = copy.placedUUIDs;
    trailer->floorFillUUID = copy.floorFillUUID;
    trailer->wallFillUUID = copy.wallFillUUID;
    trailer->yarnPlaceData = copy.yarnPlaceData;
}
