/*
 * Converts between tile coordinates and room positions: GridPoint projects forward and
 * WorldPositionToCoor inverts it, so a change to one needs the matching change in the other.
 */
#include "data/trailer/TrailerUtility.h"

#include "data/Define.h"

namespace {

constexpr float kTileWidth = Define::Trailer_TileRatio.x;
constexpr float kTileHeight = Define::Trailer_TileRatio.y;
constexpr int kExtensionsPerRow = 4;

}  // namespace

Vec2 TrailerUtility::GridPoint(Vec2 point, AreaType area) {
    if (!IsWall(area)) return {(point.x - point.y) * kTileWidth / 2, -(point.x + point.y) * kTileHeight / 2};
    const float side = area == AreaType::LeftWall ? -1 : 1;
    return Vec2(side * point.x, point.y - point.x / 2) * kTileHeight;
}

Vec2 TrailerUtility::CoorToGridPosition(Vec2i tile, AreaType area) {
    // Floor tile (0, 0) becomes grid point (1, 1), which lies at (0, -kTileHeight).
    return GridPoint(IsWall(area) ? tile : tile + 1, area);
}

Vec2i TrailerUtility::WorldPositionToCoor(Vec2 position, AreaType area) {
    const float across = position.x / kTileWidth;
    const float up = position.y / kTileHeight;
    switch (area) {
        // GridPoint lowers a wall point by half its x; `across` gives that half back, exactly only
        // while kTileWidth is twice kTileHeight.
        case AreaType::LeftWall: return {FloorToInt(-position.x / kTileHeight), FloorToInt(up - across)};
        case AreaType::RightWall: return {FloorToInt(position.x / kTileHeight), FloorToInt(across + up)};
        default: return {FloorToInt(across - up), FloorToInt(-across - up)};
    }
}

std::vector<Vec2i> TrailerUtility::Footprint(Vec2i origin, Vec2i size, AreaType area) {
    // On the floor, origin (3, 3) with size (2, 1) covers (3, 3) and (2, 3).
    const int direction = IsWall(area) ? 1 : -1;
    std::vector<Vec2i> tiles;
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) tiles.push_back(origin + Vec2i(i, j) * direction);
    }
    return tiles;
}

Vec2i TrailerUtility::ExtendCountToSize(int extendCount) {
    const int steps = std::min(extendCount, Define::Trailer_Max_Extend_Count);
    // Five steps hold one widening, so x grows by 4 and y by 1.
    const int widenings = steps / kExtensionsPerRow;
    return {Define::Trailer_StartSize.x + steps - widenings, Define::Trailer_StartSize.y + widenings};
}
