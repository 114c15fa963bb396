// What the player has changed in the shown trailer since it was last saved. Taking a piece from the stock or putting it
// back goes through here, so that every piece is always either placed or free.
#pragma once

#include <map>
#include <optional>
#include <string>

class UserFurnitureData;

enum class PlaceAction { None, Add, Delete, Modifiy };

class PendingChanges {
public:
    struct YarnChange {
        int id = 0;
        PlaceAction placeAction = PlaceAction::None;
    };

    std::map<std::string, PlaceAction> changedObjects;  // by uuid
    YarnChange changedYarn;

    bool IsChange() const { return !changedObjects.empty() || changedYarn.placeAction != PlaceAction::None; }

    // The uuid of a free piece of that kind, if there is one.
    std::optional<std::string> TakeFromStock(UserFurnitureData& stock);
    void ReturnToStock(const std::string& uuid);
    void NoteMove(const std::string& uuid) { AddOrUpdatePlaceAction(uuid, PlaceAction::Modifiy); }

    // Forgets the changes, and leaves the stock as it was before them.
    void CancelPlace();
    // Forgets the changes, which have been saved.
    void Clear();

private:
    void AddOrUpdatePlaceAction(const std::string& uuid, PlaceAction action);
};
