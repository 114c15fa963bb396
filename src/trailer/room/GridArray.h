// The tiles of one area of a room, each with the object that occupies it.
#pragma once

#include <vector>

#include "engine/core/Math.h"

class GridObject;

struct GridTile {
    int x = 0;
    int y = 0;
    GridObject* current = nullptr;

    bool IsEmpty() const { return !current; }
    bool operator==(const GridTile& other) const { return x == other.x && y == other.y; }
};

// The measures from which a room's grids follow.
struct GridMapData {
    Vec2i floorGridSize{0};
    Vec2 tileSize{0};
    int wallGridSizeY = 0;
};

class GridArray {
public:
    Vec2i GridSize() const { return gridSize; }
    Vec2i GridMin() const { return offset; }
    Vec2i GridMax() const { return offset + gridSize; }  // exclusive
    bool Contains(Vec2i tile) const;

    // The grid then covers newOffset <= tile < end. Tiles are only ever added, so those in use keep their occupants.
    void SetSize(Vec2i end, Vec2i newOffset = Vec2i(0));
    void ClearData();

    // Null outside the grid.
    GridObject* Occupant(Vec2i tile) const;
    // Whether all of them lie in the grid and are empty.
    bool AreFree(const std::vector<Vec2i>& tiles) const;
    void Place(const std::vector<Vec2i>& tiles, GridObject* object);
    void UnPlace(const GridObject* object);

private:
    std::vector<std::vector<GridTile>> gridTiles;  // by column
    Vec2i gridSize{0};
    Vec2i offset{0};
};
