// The geometry of a trailer's isometric room. Its origin is the back corner of the floor; tile x runs down to the right
// along the right wall, and tile y down to the left. A wall's tiles are (distance from the corner, height).
#pragma once

#include <vector>

#include "data/FurniturePosition.h"

class TrailerUtility {
public:
    static bool IsWall(AreaType area) { return area == AreaType::LeftWall || area == AreaType::RightWall; }
    static bool IsSkin(GridType type) { return type == GridType::WallFill || type == GridType::FloorFill; }

    // Where a point of an area's grid, counted in tiles, lies in the room.
    static Vec2 GridPoint(Vec2 point, AreaType area);
    // The front corner of a floor tile; the lower corner of a wall tile that is nearer to the other wall.
    static Vec2 CoorToGridPosition(Vec2i tile, AreaType area);
    // The tile that holds the position.
    static Vec2i WorldPositionToCoor(Vec2 position, AreaType area);

    // From its origin, an object reaches back on the floor, and outward and upward on a wall.
    static std::vector<Vec2i> Footprint(Vec2i origin, Vec2i size, AreaType area);

    // Every fourth extension widens the floor; the others lengthen it.
    static Vec2i ExtendCountToSize(int extendCount);
};
