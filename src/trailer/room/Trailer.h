// The room of whichever trailer is shown: its five grids, its skins, and what stands in it. It only knows whether tiles
// are free, not who owns what; a refusal changes nothing. Its node must lie at the origin of its world.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/trailer/TrailerLayout.h"
#include "trailer/room/FurniturePool.h"
#include "trailer/room/RoomShell.h"
#include "trailer/room/TrailerYarn.h"

class UserTrailerData;

class Trailer : public Component {
public:
    Child<RoomShell> shell{this, "shell"};
    Child<TrailerYarn> placeYarn{this, "placeYarn"};
    FurniturePool furniturePool;
    int carIndex = 0;

    Vec2i CurrentSize() const { return floorGridSize; }
    Vec2i ExtendsSize() const;
    // What stands in the room stays where it is.
    void ExpandSize(Vec2i size);

    // A floor or a wallpaper; answers the uuid of the one that it replaces.
    std::string SetSkin(const FurnitureData& skin, const std::string& uuid);

    const GridArray& GetAreaToGrid(AreaType area) const { return grids[static_cast<size_t>(area)]; }
    bool CanPlace(Vec2i origin, Vec2i size, AreaType area) const;
    // On a piece of furniture. Layouts keep such items in floor tiles, which isLoad stands for.
    bool CanTopPlace(Vec2i origin, Vec2i size, bool isLoad) const;
    FurnitureObject* TryGetGridFurniture(Vec2i origin, AreaType area) const;

    // In the area FloorTop, an item goes onto the furniture there, or else onto the floor.
    bool OnPlace(Vec2i coordinate, AreaType area, GridObject& object, bool isLoad = false);
    // The items on a piece stay on it.
    bool UnPlace(GridObject& object);

    // All furniture but the skins, in the order of placing.
    const std::vector<FurnitureObject*>& GetPlaceList() const { return placeFurnitures; }
    // Whether returning all furniture would change anything.
    bool RevertAllCheck() const { return !placeFurnitures.empty(); }
    void SortAllObjects();
    void SetFurnitureColliders(bool enabled);

    enum class Owner { Player, Friend };
    // A piece that doesn't fit is not shown, nor one that the tables don't know; such a piece ends a friend's list.
    void Load(const TrailerLayout& layout, Owner owner);
    void ClearPlace();
    // The skins and the yarn stay; the rest is free to be placed again.
    void ClearOnlyFurniture();
    void SaveTrailer(UserTrailerData& trailerData) const;

private:
    struct Skin {
        const FurnitureData* data = nullptr;
        std::string uuid;
    };

    void OnLoad() override { furniturePool = FurniturePool(furniturePrototype); }

    GridArray& Grid(AreaType area) { return grids[static_cast<size_t>(area)]; }
    bool OnTopPlace(Vec2i coordinate, FurnitureObject& item, bool isLoad);
    void Settle(GridObject& object, Vec2i origin, AreaType area, Node* holder);
    void LoadYarn(const YarnPlaceData& yarn);
    void LoadFurniture(const FurnitureData& data, const TrailerLayout::Piece& piece);

    Child<FurnitureObject> furniturePrototype{this, "furniturePrototype"};
    Vec2i floorGridSize{0};
    std::array<GridArray, 5> grids;        // by AreaType
    std::vector<GridObject*> sortObjects;  // what stands on those grids
    std::vector<FurnitureObject*> placeFurnitures;
    Skin floorSkin;
    Skin wallSkin;
};
