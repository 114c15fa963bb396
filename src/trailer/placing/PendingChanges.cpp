/*
 * Keeps one net change per piece, by uuid, in step with the stock. Taking and returning a piece
 * both move the stock and record an action, which AddOrUpdatePlaceAction folds into the earlier
 * record; CancelPlace walks these records to undo the stock moves.
 */
#include "trailer/placing/PendingChanges.h"

#include "data/trailer/TrailerUtility.h"
#include "state/trailer/PlayerFurniture.h"

std::optional<std::string> PendingChanges::TakeFromStock(UserFurnitureData& stock) {
    const std::optional<std::string> uuid = stock.GetWaitUUID();
    if (uuid) AddOrUpdatePlaceAction(*uuid, PlaceAction::Add);
    return uuid;
}

void PendingChanges::ReturnToStock(const std::string& uuid) {
    const auto stock = PlayerFurniture::UUIDToUserFurnitureData(uuid);
    if (!stock) return;
    stock->ReturnUUID(uuid);
    AddOrUpdatePlaceAction(uuid, PlaceAction::Delete);
}

// Add then Delete leaves no record, Modifiy then Delete becomes Delete, and Add then Modifiy stays
// Add, since the piece is still new to the saved trailer.
void PendingChanges::AddOrUpdatePlaceAction(const std::string& uuid, PlaceAction action) {
    const auto [record, isNew] = changedObjects.emplace(uuid, action);
    if (isNew) return;

    PlaceAction& stored = record->second;
    if (action == PlaceAction::Delete) {
        if (stored == PlaceAction::Add) {
            changedObjects.erase(record);
        } else {
            stored = PlaceAction::Delete;
        }
    } else if (stored == PlaceAction::Delete) {
        // A skin that is back is as it was saved, but another piece may be elsewhere now.
        const FurnitureData* data = PlayerFurniture::UUIDToFurnitureData(uuid);
        if (data && TrailerUtility::IsSkin(data->gridType)) {
            changedObjects.erase(record);
        } else {
            stored = PlaceAction::Modifiy;
        }
    }
}

void PendingChanges::CancelPlace() {
    for (const auto& [uuid, action] : changedObjects) {
        const auto stock = PlayerFurniture::UUIDToUserFurnitureData(uuid);
        // Works on the stock directly: ReturnToStock would erase the record that this loop stands
        // on.
        if (stock && action == PlaceAction::Add) stock->ReturnUUID(uuid);
        if (stock && action == PlaceAction::Delete) std::erase(stock->waituuids, uuid);
    }
    Clear();
}

void PendingChanges::Clear() {
    changedObjects.clear();
    changedYarn = {};
}
