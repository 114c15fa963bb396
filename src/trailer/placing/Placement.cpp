/*
 * Moves one selected object at a time through the room. StartPlaceFurniture, StartPlaceYarn or a
 * Press selects it, which takes it off its place; SnapObject then shifts dragCoor and targetArea,
 * and ShowSelected redraws the marker and reports whether the place is free. Placing, putting away
 * and reverting all end in PlaceEnd, which clears the selection and turns the colliders back on.
 * What changed goes into the PendingChanges record, and historyData holds the place to return to.
 */
#include "trailer/placing/Placement.h"

#include "data/DataMgr.h"
#include "data/trailer/TrailerUtility.h"
#include "state/trailer/UserFurnitureData.h"

REGISTER_COMPONENT(Placement);

namespace {

// A wall piece's rotation stands for its wall: turned means the right one.
AreaType AreaFor(const GridObject& object) {
    switch (object.GetGridType()) {
        case GridType::WallNormal: return object.IsRotation() ? AreaType::RightWall : AreaType::LeftWall;
        case GridType::FloorTop: return AreaType::FloorTop;
        case GridType::FloorBottom: return AreaType::FloorBottom;
        default: return AreaType::Floor;
    }
}

}  // namespace

// True means that nothing is left selected: the stock had no free piece, or a skin went on at
// once. False means that an object is selected, either this one or an earlier one.
bool Placement::StartPlaceFurniture(UserFurnitureData& stock, Vec2 position) {
    if (Selected()) return false;
    const std::optional<std::string> uuid = changes.TakeFromStock(stock);
    if (!uuid) return true;
    if (TrailerUtility::IsSkin(stock.Data().gridType)) {
        changes.ReturnToStock(room->SetSkin(stock.Data(), *uuid));
        return true;
    }

    FurnitureObject& furniture = room->furniturePool.CreateFurniture(stock.Data(), *uuid);
    if (furniture.TargetTile() == TileKinds::Wall) furniture.SetRotation(position.x > 0);
    StartNew(furniture, position);
    return false;
}

void Placement::StartPlaceYarn(int yarnId, Vec2 position) {
    const YarnData* data = DataMgr::GetYarnData(yarnId);
    if (Selected() || !data) return;
    TrailerYarn& yarn = *room->placeYarn;
    // The room's one placeYarn is reused, so it leaves its old place before it takes on the new
    // yarn's data.
    room->UnPlace(yarn);
    yarn.ApplyData(*data);
    yarn.SetRotation(false);
    StartNew(yarn, position);
}

void Placement::StartNew(GridObject& object, Vec2 position) {
    const bool isOnWall = object.TargetTile() == TileKinds::Wall;
    const AreaType area = isOnWall ? AreaFor(object) : AreaType::Floor;
    // Floor origins are an object's highest tile, wall origins its lowest. For a 2x3 object on a
    // 10x10 grid, the floor origin runs from (1, 2) to (9, 9), and the wall origin from (0, 0) to
    // (8, 7).
    const Vec2i first = isOnWall ? Vec2i(0) : object.Size() - 1;
    const Vec2i last = first + room->GetAreaToGrid(area).GridSize() - object.Size();
    object.origin = glm::clamp(TrailerUtility::WorldPositionToCoor(position, area), first, glm::max(first, last));
    isNewPlace = true;
    SelectGridObject(object);
}

GridObject* Placement::Pick(Vec2 position) const {
    GridObject* best = nullptr;
    int bestOrder = -1;
    for (const Collider* hit : Collider::AllAt(*node, position)) {
        auto* object = hit->node->Get<GridObject>();
        if (!object) continue;
        // FloorBottom pieces count as 0, so anything with a higher order wins over them, yet
        // bestOrder's start at -1 still lets them be picked alone.
        const int order = object->GetGridType() == GridType::FloorBottom ? 0 : object->SortingOrder();
        if (order <= bestOrder) continue;
        best = object;
        bestOrder = order;
    }
    return best;
}

bool Placement::Press(Vec2 position) {
    GridObject* hit = Pick(position);
    if (!hit) return false;
    if (!Selected()) {
        SelectGridObject(*hit);
    } else {
        // Only the selected object and the items on it can be hit.
        isObjectDragging = true;
        dragStartCoor = selectedGridObject->origin;
        dragStart = prevTouchPos = position;
    }
    return true;
}

void Placement::SelectGridObject(GridObject& object) {
    selectedGridObject = &object;
    const FurnitureObject* furniture = SelectedFurniture();
    // Taken before UnPlace, so that Button_Revert has the old place, turn and area.
    historyData = {furniture ? furniture->ParentInOrigin() : object.origin, object.IsRotation(), object.placeArea};
    room->SetFurnitureColliders(false);
    object.SetCollider(true);

    dragCoor = object.origin;
    targetArea = AreaFor(object);
    room->UnPlace(object);
    room->shell->ShowGrid(object.TargetTile());
    object.SetSelected();
    ShowSelected();
    onSelectedObj.Raise(&object);
}

void Placement::ShowSelected() {
    const Vec2i size = selectedGridObject->Size();
    const bool canPlace = room->CanPlace(dragCoor, size, targetArea) ||
                          (targetArea == AreaType::FloorTop && room->CanPlace(dragCoor, size, AreaType::Floor));
    // Show comes before StandAt, which takes the marker's new position.
    marker->Show(dragCoor, size, targetArea, canPlace);
    selectedGridObject->StandAt(room->node, marker->node->WorldPosition());
    updatePlaceState.Raise(canPlace);
}

void Placement::SnapObject(Vec2 position) {
    if (!isObjectDragging || std::exchange(prevTouchPos, position) == position) return;
    const Vec2 way = position - dragStart;
    // Counted from the drag's start, not from the last step, so rounding to tiles doesn't add up.
    // From (1, 4), a way of (-2, 1) tiles gives (-1, 5); on a wall, that x is past the corner.
    dragCoor = dragStartCoor + TrailerUtility::WorldPositionToCoor(way, targetArea);

    if (TrailerUtility::IsWall(targetArea) && dragCoor.x < 0) {
        // Past the corner: from here on, it stands on the other wall's tile under the pointer, whichever way the
        // pointer came there.
        selectedGridObject->SetRotation(!selectedGridObject->IsRotation());
        targetArea = AreaFor(*selectedGridObject);
        // With both starts at zero, later moves convert the pointer's own position, as is done for
        // dragCoor just below.
        dragStart = Vec2(0);
        dragStartCoor = Vec2i(0);
        dragCoor = TrailerUtility::WorldPositionToCoor(position, targetArea);
    }
    ShowSelected();
}

void Placement::EndDrag() {
    if (std::exchange(isObjectDragging, false)) selectedGridObject->origin = dragCoor;
}

void Placement::NoteMove() {
    const FurnitureObject* furniture = SelectedFurniture();
    if (!furniture) {
        changes.changedYarn = {selectedGridObject->ID(), PlaceAction::Modifiy};
        return;
    }
    changes.NoteMove(furniture->UUID());
    for (const FurnitureObject* item : furniture->GetChilds()) changes.NoteMove(item->UUID());
}

void Placement::Button_OnPlace() {
    if (!Selected() || !room->OnPlace(dragCoor, targetArea, *selectedGridObject)) return;
    const bool isAsItWas = dragCoor == historyData.origin && selectedGridObject->IsRotation() == historyData.isRotation;
    // A yarn put back as it was isn't a change; furniture is noted in any case.
    if (SelectedFurniture() || isNewPlace || !isAsItWas) NoteMove();
    PlaceEnd();
}

void Placement::Button_Rotation() {
    if (!Selected() || selectedGridObject->TargetTile() == TileKinds::Wall) return;
    selectedGridObject->SetRotation(!selectedGridObject->IsRotation());
    ShowSelected();
    NoteMove();
}

void Placement::Button_PutInObject() {
    if (!Selected()) return;
    if (FurnitureObject* furniture = SelectedFurniture()) {
        PutInFurniture(*furniture);
    } else {
        changes.changedYarn = {selectedGridObject->ID(), PlaceAction::Delete};
        selectedGridObject->Clear();
    }
    PlaceEnd();
}

void Placement::PutInFurniture(FurnitureObject& furniture) {
    // Its items drop onto the tiles that it stood on, which are sure to be free for them as they were turned then.
    if (furniture.IsRotation() != historyData.isRotation) furniture.SetRotation(historyData.isRotation);
    // Walks a copy, since UnPlace may take the item out of the furniture's own list.
    for (FurnitureObject* item : std::vector(furniture.GetChilds())) {
        const Vec2i below = item->ParentInOrigin();
        room->UnPlace(*item);
        room->OnPlace(below, AreaType::Floor, *item);
    }
    changes.ReturnToStock(furniture.UUID());
    room->furniturePool.Return(furniture);
}

void Placement::Button_Revert() {
    if (!Selected()) return;
    if (isNewPlace) return Button_PutInObject();
    if (selectedGridObject->IsRotation() != historyData.isRotation) {
        selectedGridObject->SetRotation(historyData.isRotation);
    }
    room->OnPlace(historyData.origin, historyData.areaType, *selectedGridObject, true);
    PlaceEnd();
}

void Placement::CancelPlace() {
    // Reverting comes first: it may put a new piece back in the stock and change the records,
    // which are then undone and cleared.
    if (Selected()) Button_Revert();
    changes.CancelPlace();
}

void Placement::PlaceEnd() {
    isObjectDragging = false;
    isNewPlace = false;
    marker->SetActive(false);
    room->shell->ShowGrid(std::nullopt);
    room->SetFurnitureColliders(true);
    room->SortAllObjects();
    // The selection is already null when the listeners run, so one of them may select anew.
    endPlaceObj.Raise(std::exchange(selectedGridObject, nullptr));
}
