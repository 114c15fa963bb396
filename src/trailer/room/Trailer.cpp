/*
 * Places, finds, removes, loads and saves what stands in the room. OnPlace tests the tiles, books
 * them in the grids and lets Settle put the object into the scene; a small item on furniture is
 * booked with its carrier instead. So sortObjects holds what stands on the grids itself, yarn
 * included, while placeFurnitures holds all furniture, carried items included, but not the yarn.
 * Neither OnPlace nor UnPlace renews the draw order: SortAllObjects has to follow, as it does in
 * Load.
 */
#include "trailer/room/Trailer.h"

#include "data/DataMgr.h"
#include "data/trailer/TrailerUtility.h"
#include "state/trailer/PlayerFurniture.h"

REGISTER_COMPONENT(Trailer);

namespace {

// Tops lie behind their furniture's tiles by as much as they are high.
constexpr Vec2i kFirstTopTile{-5, -5};
// The gap leaves orders free for what is drawn just in front of an object, such as the photo in
// its frame.
constexpr int kOrderStep = 100;

}  // namespace

Vec2i Trailer::ExtendsSize() const {
    return floorGridSize - TrailerUtility::ExtendCountToSize(0);
}

// Both skins are filled again, since their meshes depend on the size. Load relies on this too:
// after ClearPlace has emptied the skins, this call brings back the default look.
void Trailer::ExpandSize(Vec2i size) {
    floorGridSize = size;
    Grid(AreaType::FloorBottom).SetSize(size);
    Grid(AreaType::Floor).SetSize(size);
    Grid(AreaType::FloorTop).SetSize(size, kFirstTopTile);
    Grid(AreaType::LeftWall).SetSize({size.y, Define::Trailer_StartWallHeight});
    Grid(AreaType::RightWall).SetSize({size.x, Define::Trailer_StartWallHeight});

    shell->UpdateFloorFill(size, floorSkin.data);
    shell->UpdateWallFill(size, wallSkin.data);
    shell->UpdateBorder(size);
}

// Any grid type other than FloorFill counts as wallpaper, so callers must pass skins only. The
// room keeps a pointer to the skin's data, which has to outlive its use here.
std::string Trailer::SetSkin(const FurnitureData& skin, const std::string& uuid) {
    const bool isFloor = skin.gridType == GridType::FloorFill;
    if (isFloor) {
        shell->UpdateFloorFill(floorGridSize, &skin);
    } else {
        shell->UpdateWallFill(floorGridSize, &skin);
    }
    return std::exchange(isFloor ? floorSkin : wallSkin, {&skin, uuid}).uuid;
}

bool Trailer::CanPlace(Vec2i origin, Vec2i size, AreaType area) const {
    if (area == AreaType::FloorTop) return CanTopPlace(origin, size, false);
    // The origin first: one from a faulty layout may be so far out that its footprint would overflow.
    const GridArray& grid = GetAreaToGrid(area);
    return grid.Contains(origin) && grid.AreFree(TrailerUtility::Footprint(origin, size, area));
}

// Finds the carrier under the origin and asks it about its top tiles. In a layout the origin is a
// floor tile, so it is moved back by the carrier's height: floor tile {6, 6} on a piece 2 high
// means top tile {4, 4}.
bool Trailer::CanTopPlace(Vec2i origin, Vec2i size, bool isLoad) const {
    const FurnitureObject* carrier = TryGetGridFurniture(origin, isLoad ? AreaType::Floor : AreaType::FloorTop);
    return carrier && carrier->CanPlaceChild(isLoad ? origin - carrier->Data().topHeight : origin, size);
}

// Null also when the tile is held by something other than furniture, such as the yarn.
FurnitureObject* Trailer::TryGetGridFurniture(Vec2i origin, AreaType area) const {
    return dynamic_cast<FurnitureObject*>(GetAreaToGrid(area).Occupant(origin));
}

bool Trailer::OnPlace(Vec2i coordinate, AreaType area, GridObject& object, bool isLoad) {
    auto* furniture = dynamic_cast<FurnitureObject*>(&object);
    if (area == AreaType::FloorTop) {
        if (furniture && OnTopPlace(coordinate, *furniture, isLoad)) return true;
        area = AreaType::Floor;
    }
    if (!CanPlace(coordinate, object.Size(), area)) return false;

    // The tests are done by now, so a refusal leaves the grids and lists as they were.
    Grid(area).Place(TrailerUtility::Footprint(coordinate, object.Size(), area), &object);
    if (furniture) placeFurnitures.push_back(furniture);
    // The top is booked in FloorTop as well, under the carrier's own pointer; that is how an item
    // dropped there finds it. A piece at {5, 5} that is 3 high has its top at {2, 2}.
    if (furniture && furniture->HasTop() && area == AreaType::Floor) {
        const Vec2i top = coordinate - furniture->Data().topHeight;
        Grid(AreaType::FloorTop).Place(TrailerUtility::Footprint(top, object.Size(), area), &object);
    }
    sortObjects.push_back(&object);
    Settle(object, coordinate, area, node);
    return true;
}

// The item enters neither the grids nor sortObjects: its carrier keeps its place, and its node
// hangs under the carrier's.
bool Trailer::OnTopPlace(Vec2i coordinate, FurnitureObject& item, bool isLoad) {
    FurnitureObject* carrier = TryGetGridFurniture(coordinate, isLoad ? AreaType::Floor : AreaType::FloorTop);
    if (!carrier) return false;
    const Vec2i onTop = isLoad ? coordinate - carrier->Data().topHeight : coordinate;
    if (!carrier->PlaceChild(item, onTop)) return false;
    placeFurnitures.push_back(&item);
    Settle(item, onTop, AreaType::FloorTop, carrier->node);
    return true;
}

void Trailer::Settle(GridObject& object, Vec2i origin, AreaType area, Node* holder) {
    object.origin = origin;
    object.placeArea = area;
    object.carIndex = carIndex;
    object.StandAt(holder, TrailerUtility::CoorToGridPosition(origin, area));
    // The layer follows the object's type and not the area, so a small item on the bare floor is
    // still drawn in FloorNormal.
    object.SetLayer(LayerOf(object.GetGridType()));
    object.Place();
}

bool Trailer::UnPlace(GridObject& object) {
    if (!object.IsPlace()) return false;
    // A piece with a top is booked in two grids, so all of them are searched.
    for (GridArray& grid : grids) grid.UnPlace(&object);
    std::erase(sortObjects, &object);
    std::erase(placeFurnitures, &object);
    object.Unplace();

    // Tops of different heights may share FloorTop tiles, which go back to the piece that remains.
    for (FurnitureObject* piece : placeFurnitures) {
        // A piece at {6, 6} that is 2 high and one at {8, 8} that is 4 high both have a top tile
        // {4, 4}. Going through the pieces in the order of placing repeats what OnPlace did.
        if (!piece->HasTop() || piece->placeArea != AreaType::Floor) continue;
        const Vec2i top = piece->origin - piece->Data().topHeight;
        Grid(AreaType::FloorTop).Place(TrailerUtility::Footprint(top, piece->Size(), AreaType::FloorTop), piece);
    }
    return true;
}

// Carried items are not in sortObjects; the second loop reaches them through their carriers, which
// must have their new orders first.
void Trailer::SortAllObjects() {
    GridSorter::AllSortObject({sortObjects.begin(), sortObjects.end()}, 0, kOrderStep);
    for (FurnitureObject* furniture : placeFurnitures) furniture->UpdateChildOrder();
}

void Trailer::SetFurnitureColliders(bool enabled) {
    for (GridObject* object : sortObjects) object->SetCollider(enabled);
    placeYarn->SetCollider(enabled);
}

void Trailer::Load(const TrailerLayout& layout, Owner owner) {
    ClearPlace();
    ExpandSize(TrailerUtility::ExtendCountToSize(layout.extendCount));
    // The yarn goes first and so gets its tiles before any furniture can take them.
    LoadYarn(layout.yarn);

    // Small items come last, so that what carries them stands already.
    for (const bool isItemsTurn : {false, true}) {
        for (const TrailerLayout::Piece& piece : layout.pieces) {
            const FurnitureData* data = DataMgr::GetFurnitureData(piece.id);
            // This ends only the current turn, but the next one stops at the same piece: if the
            // fourth is unknown, both turns read the first three. In the player's own layout an
            // unknown piece is merely skipped.
            if (!data && owner == Owner::Friend) break;
            if (data && (data->gridType == GridType::FloorTop) == isItemsTurn) LoadFurniture(*data, piece);
        }
    }
    SortAllObjects();
}

void Trailer::LoadYarn(const YarnPlaceData& yarn) {
    const YarnData* data = DataMgr::GetYarnData(yarn.yarnid);
    if (!data) return;
    placeYarn->ApplyData(*data);
    placeYarn->SetRotation(yarn.rotation);
    // Clear sets the ID back to 0, so a yarn that found no place is not saved either.
    if (!OnPlace(yarn.origin, AreaType::Floor, *placeYarn)) placeYarn->Clear();
}

void Trailer::LoadFurniture(const FurnitureData& data, const TrailerLayout::Piece& piece) {
    if (TrailerUtility::IsSkin(data.gridType)) {
        SetSkin(data, piece.uuid);
        return;
    }
    const auto position = FurniturePosition::Decode(piece.code, data.gridType);
    if (!position) return;
    FurnitureObject& furniture = furniturePool.CreateFurniture(data, piece.uuid);
    const AreaType area = position->area;
    // On a wall the saved rotation is ignored: rotated means the right wall, which PhotoFrame
    // relies on.
    furniture.SetRotation(TrailerUtility::IsWall(area) ? area == AreaType::RightWall : piece.rotate);
    if (!OnPlace(position->origin, area, furniture, true)) furniturePool.Return(furniture);
}

// Resets the skins' data but doesn't repaint the shell, which keeps its old look until the next
// ExpandSize or SetSkin.
void Trailer::ClearPlace() {
    for (FurnitureObject* furniture : std::exchange(placeFurnitures, {})) furniturePool.Return(*furniture);
    placeYarn->Clear();
    sortObjects.clear();
    floorSkin = {};
    wallSkin = {};
    for (GridArray& grid : grids) grid.ClearData();
}

void Trailer::ClearOnlyFurniture() {
    // Straight back to the pool: a carrier taken back there first takes its items off itself.
    for (FurnitureObject* piece : std::exchange(placeFurnitures, {})) {
        if (const auto stock = PlayerFurniture::UUIDToUserFurnitureData(piece->UUID()))
            stock->ReturnUUID(piece->UUID());
        furniturePool.Return(*piece);
    }
    sortObjects.clear();
    for (GridArray& grid : grids) grid.ClearData();
    // Clearing the grids and sortObjects has dropped the yarn too, so it is placed again where it
    // stood. An ID of 0 means that there is none.
    if (placeYarn->ID() != 0) OnPlace(placeYarn->origin, AreaType::Floor, *placeYarn);
}

// Replaces the saved placement as a whole. Carried items need no entry of their own kind, as
// placeFurnitures lists them too.
void Trailer::SaveTrailer(UserTrailerData& trailerData) const {
    trailerData.ClearPlace();
    trailerData.AddUUID(floorSkin.uuid);
    trailerData.AddUUID(wallSkin.uuid);
    for (const FurnitureObject* furniture : placeFurnitures) trailerData.AddUUID(furniture->UUID());
    if (placeYarn->ID() != 0) trailerData.SetYarn(placeYarn->ID(), placeYarn->origin, placeYarn->IsRotation());
}
