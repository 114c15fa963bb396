// A piece of furniture in a room. One with a top carries a grid of its own, whose items move and turn with it.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "trailer/room/GridArray.h"
#include "trailer/room/GridObject.h"

class FurnitureObject : public GridObject {
public:
    // A friend's pieces have no uuid.
    void ApplyData(const FurnitureData& data, std::string newUuid);

    const FurnitureData& Data() const { return *applyData; }
    int ID() const override { return applyData->id; }
    std::string UUID() const override { return uuid; }
    Rect Bounds() const override { return spRenderer->node->WorldRect(); }

    bool HasTop() const { return gridType == GridType::FloorNormal && applyData->topHeight > 0; }
    FurnitureObject* Parents() const { return parentsObject; }
    const std::vector<FurnitureObject*>& GetChilds() const { return childPlaceObjects; }
    // Its origin in floor tiles, even if it stands on another piece.
    Vec2i ParentInOrigin() const { return parentsObject ? origin + parentsObject->Data().topHeight : origin; }

    // The coordinates are FloorTop tiles.
    bool CanPlaceChild(Vec2i coordinate, Vec2i size) const;
    bool PlaceChild(FurnitureObject& child, Vec2i coordinate);
    void UpdateChildOrder();

    void SetSelected() override;
    void SetCollider(bool enabled) override;
    // Every call turns the items on it, whatever the value.
    void SetRotation(bool rotated) override;
    void Place() override;
    void Unplace() override;
    void Clear() override;

private:
    // The top's own grid keeps its layout however the piece is turned.
    Vec2i Unturned(Vec2i cell) const { return isRotation ? Vec2i(cell.y, cell.x) : cell; }
    Vec2i TopOrigin() const { return origin - applyData->topHeight; }
    std::vector<Vec2i> TopCells(Vec2i coordinate, Vec2i size) const;

    Child<Image> spRenderer{this, "picture"};
    const FurnitureData* applyData = nullptr;
    std::string uuid;

    GridArray childTiles;
    std::vector<FurnitureObject*> childPlaceObjects;
    FurnitureObject* parentsObject = nullptr;
    Vec2i localOrigin{0};  // in its parent's childTiles
};
