/*
 * Packs a trailer, an area and a tile into one pair of numbers and unpacks them again.
 */
#include "data/FurniturePosition.h"

namespace {

constexpr int kTrailerSpan = 1000;
constexpr int kAreaSpan = 100;
constexpr int kLeftWallBase = 0;
constexpr int kRightWallBase = 100;
constexpr int kFloorBase = 200;
constexpr int kNoAreaBase = -100;

int BaseOf(AreaType area) {
    switch (area) {
        case AreaType::FloorBottom:
        case AreaType::Floor:
        case AreaType::FloorTop: return kFloorBase;
        case AreaType::LeftWall: return kLeftWallBase;
        case AreaType::RightWall: return kRightWallBase;
    }
    return kNoAreaBase;
}

AreaType AreaOf(int posX, GridType gridType) {
    const int offset = posX % kTrailerSpan;
    if (offset < kRightWallBase) return AreaType::LeftWall;
    if (offset < kFloorBase) return AreaType::RightWall;
    if (gridType == GridType::FloorTop) return AreaType::FloorTop;
    if (gridType == GridType::FloorBottom) return AreaType::FloorBottom;
    return AreaType::Floor;
}

}  // namespace

Vec2i FurniturePosition::Encode() const {
    // Both coordinates get the same offset: tile (3, 4) on the right wall of trailer 2 becomes
    // (2103, 2104).
    return origin + (carIndex * kTrailerSpan + BaseOf(area));
}

std::optional<FurniturePosition> FurniturePosition::Decode(Vec2i code, GridType gridType) {
    if (code.x < 0) return std::nullopt;
    // The remainder strips trailer and area together, so tiles must stay below 100: 2103 gives
    // trailer 2, offset 103 for the right wall, and tile 3.
    return FurniturePosition{CarIndexOf(code.x), AreaOf(code.x, gridType), code % kAreaSpan};
}

int FurniturePosition::CarIndexOf(int posX) {
    return posX / kTrailerSpan;
}
