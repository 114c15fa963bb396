// Moves one object at a time about the room: from the stock or from where it stood, tile by tile, until it is put down,
// collected or put back. What comes of it is noted in `changes`.
#pragma once

#include "trailer/placing/PendingChanges.h"
#include "trailer/placing/PlaceMarker.h"
#include "trailer/room/Trailer.h"

class Placement : public Component {
public:
    PendingChanges changes;

    Event<GridObject*> onSelectedObj;
    // With the object that was selected, which may be back in its pool. The room is sorted by then.
    Event<GridObject*> endPlaceObj;
    // Whether the selected object may stand where it is.
    Event<bool> updatePlaceState;

    bool Selected() const { return selectedGridObject != nullptr; }
    GridObject* GetSelectObject() const { return selectedGridObject; }

    // A new object appears on the tile nearest to `position`. True when there is nothing to move, as with a skin.
    bool StartPlaceFurniture(UserFurnitureData& stock, Vec2 position);
    void StartPlaceYarn(int yarnId, Vec2 position);

    // Selects the object at that point of the room, or takes hold of the selected one. False when there is none.
    bool Press(Vec2 position);
    // The object that a press at that point of the room hits: the one in front.
    GridObject* Pick(Vec2 position) const;
    bool IsDragging() const { return isObjectDragging; }
    void SnapObject(Vec2 position);
    void EndDrag();

    void Button_OnPlace();
    void Button_Rotation();
    void Button_PutInObject();
    void Button_Revert();

    // Drops the selection and the changes. The room must be loaded anew afterwards.
    void CancelPlace();

private:
    // Where the selected object stood.
    struct HistoryPlaceData {
        Vec2i origin{0};  // in floor tiles for an item on furniture, as in a layout
        bool isRotation = false;
        AreaType areaType = AreaType::Floor;
    };

    void StartNew(GridObject& object, Vec2 position);
    void SelectGridObject(GridObject& object);
    void ShowSelected();
    void NoteMove();
    void PutInFurniture(FurnitureObject& furniture);
    void PlaceEnd();
    FurnitureObject* SelectedFurniture() const { return dynamic_cast<FurnitureObject*>(selectedGridObject); }

    Child<Trailer> room{this, "Trailer"};
    Child<PlaceMarker> marker{this, "PlaceArea"};

    GridObject* selectedGridObject = nullptr;
    bool isNewPlace = false;
    HistoryPlaceData historyData;
    AreaType targetArea = AreaType::Floor;
    Vec2i dragCoor{0};

    bool isObjectDragging = false;
    Vec2 dragStart{0};
    Vec2i dragStartCoor{0};
    Vec2 prevTouchPos{0};
};
