// Something that can stand in a room: a piece of furniture or the yarn.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Collider.h"
#include "trailer/room/GridSorter.h"
#include "trailer/room/RoomLayers.h"

class GridObject : public Component, public ISortGridObject {
public:
    Vec2i origin{0};  // its front-most tile, in its area's coordinates
    AreaType placeArea = AreaType::Floor;
    int carIndex = -1;

    Vec2i Origin() const override { return origin; }
    Vec2i Size() const override { return objectSize; }  // as it is turned
    AreaType PlaceArea() const override { return placeArea; }
    GridType GetGridType() const { return gridType; }
    // Mirrored; of something on a wall, that it is the right one.
    bool IsRotation() const { return isRotation; }
    bool IsPlace() const { return isPlace; }
    int SortingOrder() const { return sortingOrder; }
    TileKinds TargetTile() const { return gridType == GridType::WallNormal ? TileKinds::Wall : TileKinds::Floor; }

    virtual int ID() const = 0;
    virtual std::string UUID() const { return {}; }
    // Of its picture, in the room.
    virtual Rect Bounds() const = 0;
    Vec2 Center() const { return Bounds().Center(); }

    void SetOrder(int order) override;
    void SetLayer(RoomLayer newLayer);
    virtual void SetSelected();
    virtual void SetCollider(bool enabled) { collider->SetEnabled(enabled); }
    virtual void SetRotation(bool rotated) { isRotation = rotated; }

    // Attaches it to `holder` and shows it at that point of the room, facing as it is turned.
    void StandAt(Node* holder, Vec2 position);

    virtual void Place() { isPlace = true; }
    virtual void Unplace() { isPlace = false; }

    // Before and after each use.
    void Init() { SetCollider(true); }
    virtual void Clear();

protected:
    Child<Collider> collider{this, "."};
    Vec2i objectSize{0};
    Vec2 offset{0};  // of its picture from its origin tile, in pixels
    GridType gridType = GridType::FloorNormal;
    bool isRotation = false;

private:
    RoomLayer layer = RoomLayer::FloorNormal;
    int sortingOrder = 0;
    bool isPlace = false;
};
