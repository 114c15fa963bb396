/*
 * Tracks the pieces of one kind in two lists, all of them and those free to place. GetWaitUUID
 * takes a free piece for placing and ReturnUUID gives it back; neither touches the full list, so
 * TotalCount stays the same while CurrentCount changes.
 */
#include "state/trailer/UserFurnitureData.h"

#include "data/DataMgr.h"
#include "data/FurniturePosition.h"

std::string UserFurnitureData::Name() const {
    return DataMgr::GetString(fmt::format("_furniture_name_{0}", ID()));
}

FunritureType UserFurnitureData::FurnitureType() const {
    switch (Data().gridType) {
        case GridType::WallFill:
        case GridType::FloorFill: return FunritureType::RoomSkin;
        case GridType::WallNormal: return FunritureType::Wall;
        case GridType::FloorBottom: return FunritureType::GroundFloor;
        case GridType::FloorTop: return FunritureType::Deco;
        default: return FunritureType::Normal;
    }
}

void UserFurnitureData::AddFurnitureInfo(const FurnitureInfo& info) {
    uuids.push_back(info.uuid());
    // A piece that already stands in a trailer enters only the full list.
    if (info.posx() == FurniturePosition::kInStorage) waituuids.push_back(info.uuid());
}

bool UserFurnitureData::RemoveFurniture(const std::string& uuid) {
    return std::erase(uuids, std::string(uuid)) > 0;  // a copy: the argument may be one of the elements
}

std::optional<std::string> UserFurnitureData::GetWaitUUID() {
    if (waituuids.empty()) return std::nullopt;
    // Takes the piece returned last. The string is moved out before its emptied element is
    // dropped.
    std::string uuid = std::move(waituuids.back());
    waituuids.pop_back();
    return uuid;
}
