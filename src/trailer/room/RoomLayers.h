// The layers in which a room is drawn: one for each GridType, in that order, and one above them for what is being
// moved.
#pragma once

#include "data/tables/FurnitureTables.h"

enum class RoomLayer { WallFill, FloorFill, WallNormal, FloorBottom, FloorNormal, FloorTop, SelectedFurniture };

// Small items share the layer of the furniture that they stand on or beside.
constexpr RoomLayer LayerOf(GridType type) {
    return type == GridType::FloorTop ? RoomLayer::FloorNormal : static_cast<RoomLayer>(type);
}

// A node's sort order. The scene's template keeps the vehicle below 0, and the effects from a million on.
constexpr int SortOrderIn(RoomLayer layer, int order) {
    constexpr int kOrdersPerLayer = 100'000;
    return static_cast<int>(layer) * kOrdersPerLayer + order;
}
