#pragma once

#include <optional>

#include "data/tables/FurnitureTables.h"
#include "engine/core/Math.h"

// Where in a trailer a piece of furniture can stand.
enum class AreaType { FloorBottom, Floor, FloorTop, LeftWall, RightWall };

// The place of a piece of furniture, and its code in a FurnitureInfo's posX and posY:
// trailer * 1000 + area * 100 + tile.
struct FurniturePosition {
    // Both codes of a piece that is not placed.
    static constexpr int kInStorage = -1;

    int carIndex = 0;
    AreaType area = AreaType::Floor;
    Vec2i origin{};

    Vec2i Encode() const;
    // None for a piece that is not placed. The three floors share one code, so the piece's grid type tells them apart.
    static std::optional<FurniturePosition> Decode(Vec2i code, GridType gridType);
    static int CarIndexOf(int posX);

    bool operator==(const FurniturePosition&) const = default;
};
