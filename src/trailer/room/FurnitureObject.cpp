/*
 * Keeps a piece and the items on its top in step. PlaceChild links both sides, and the item's own
 * Unplace undoes that. Each item's place is also stored relative to the untransformed top, so
 * after the piece has been moved or turned, Place can work out the items' new origins.
 */
#include "trailer/room/FurnitureObject.h"

#include "data/Define.h"
#include "data/trailer/TrailerUtility.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(FurnitureObject);

void FurnitureObject::ApplyData(const FurnitureData& data, std::string newUuid) {
    applyData = &data;
    uuid = std::move(newUuid);
    objectSize = {data.size.x, data.size.y};
    offset = {data.offset.x, data.offset.y};
    gridType = data.gridType;
    // HasTop reads the data and the grid type, so both must be set by now.
    childTiles.SetSize(HasTop() ? objectSize : Vec2i(0));

    spRenderer->SetSprite(IconMgr::GetFurnitureImg(data.id, data.setId, Define::Furniture_Sprite_Name));
    spRenderer->node->SetSize(spRenderer->GetSprite().Size() * Define::Trailer_Pixel_Ratio);
    spRenderer->UseSpritePivot();

    collider->points.clear();
    for (const Vector2Data& point : data.polygonPaths) collider->points.emplace_back(point.x, point.y);
}

std::vector<Vec2i> FurnitureObject::TopCells(Vec2i coordinate, Vec2i size) const {
    std::vector<Vec2i> cells = TrailerUtility::Footprint(coordinate, size, AreaType::FloorTop);
    // Cells are counted back from the top's front-most tile. With origin (5, 5) and height 1 that
    // tile is (4, 4), so (3, 4) becomes (1, 0), or (0, 1) on a turned piece.
    for (Vec2i& cell : cells) cell = Unturned(TopOrigin() - cell);
    return cells;
}

bool FurnitureObject::CanPlaceChild(Vec2i coordinate, Vec2i size) const {
    return childTiles.AreFree(TopCells(coordinate, size));
}

bool FurnitureObject::PlaceChild(FurnitureObject& child, Vec2i coordinate) {
    if (!CanPlaceChild(coordinate, child.Size())) return false;
    childTiles.Place(TopCells(coordinate, child.Size()), &child);
    childPlaceObjects.push_back(&child);
    child.parentsObject = this;
    child.localOrigin = Unturned(TopOrigin() - coordinate);
    return true;
}

void FurnitureObject::UpdateChildOrder() {
    // Items are numbered from just above the piece: three on a piece of order 10 get 13, 12 and
    // 11. The piece's own order must be set first.
    GridSorter::AllSortObject({childPlaceObjects.begin(), childPlaceObjects.end()}, SortingOrder(), 1);
}

void FurnitureObject::SetSelected() {
    GridObject::SetSelected();
    for (FurnitureObject* child : childPlaceObjects) child->SetLayer(RoomLayer::SelectedFurniture);
}

void FurnitureObject::SetCollider(bool enabled) {
    GridObject::SetCollider(enabled);
    for (FurnitureObject* child : childPlaceObjects) child->SetCollider(enabled);
}

void FurnitureObject::SetRotation(bool rotated) {
    isRotation = rotated;
    if (TargetTile() == TileKinds::Wall) return;
    // The size comes from the data, not from the current size, so a repeated call does not swap it
    // twice.
    objectSize = Unturned({applyData->size.x, applyData->size.y});
    for (FurnitureObject* child : childPlaceObjects) child->SetRotation(!child->IsRotation());
}

void FurnitureObject::Place() {
    GridObject::Place();
    for (FurnitureObject* child : childPlaceObjects) {
        child->SetLayer(RoomLayer::FloorNormal);
        // This reverses the step in PlaceChild, with the piece's present origin and rotation.
        child->origin = TopOrigin() - Unturned(child->localOrigin);
    }
}

void FurnitureObject::Unplace() {
    GridObject::Unplace();
    if (!parentsObject) return;
    parentsObject->childTiles.UnPlace(this);
    std::erase(parentsObject->childPlaceObjects, this);
    parentsObject = nullptr;
}

void FurnitureObject::Clear() {
    Unplace();
    // Unplace removes the item from this list, so the list is emptied from its end instead of
    // being iterated. The items stay in the room under the piece's own parent.
    while (!childPlaceObjects.empty()) {
        childPlaceObjects.back()->node->SetParent(node->Parent());
        childPlaceObjects.back()->Unplace();
    }
    GridObject::Clear();
    spRenderer->SetSprite(Sprite());
    // From here until the next ApplyData, nothing that reads the data may be called.
    applyData = nullptr;
    uuid.clear();
}
