/*
 * Stores tiles by column, shifted so that the tile at GridMin has index zero. The storage may be
 * larger than the grid, so Contains decides what lies inside.
 */
#include "trailer/room/GridArray.h"

#include <algorithm>

bool GridArray::Contains(Vec2i tile) const {
    return tile.x >= GridMin().x && tile.y >= GridMin().y && tile.x < GridMax().x && tile.y < GridMax().y;
}

void GridArray::SetSize(Vec2i end, Vec2i newOffset) {
    offset = newOffset;
    // An end of 8 with an offset of -2 gives 10 columns, and tile -2 is found at index 0.
    gridSize = end - offset;
    if (std::ssize(gridTiles) < gridSize.x) gridTiles.resize(gridSize.x);
    for (int column = 0; column < gridSize.x; ++column) {
        std::vector<GridTile>& tiles = gridTiles[column];
        for (int row = static_cast<int>(tiles.size()); row < gridSize.y; ++row) {
            tiles.push_back({column + offset.x, row + offset.y});
        }
    }
}

void GridArray::ClearData() {
    for (std::vector<GridTile>& column : gridTiles) {
        for (GridTile& tile : column) tile.current = nullptr;
    }
}

GridObject* GridArray::Occupant(Vec2i tile) const {
    return Contains(tile) ? gridTiles[tile.x - offset.x][tile.y - offset.y].current : nullptr;
}

bool GridArray::AreFree(const std::vector<Vec2i>& tiles) const {
    return std::ranges::all_of(tiles, [&](Vec2i tile) { return Contains(tile) && !Occupant(tile); });
}

void GridArray::Place(const std::vector<Vec2i>& tiles, GridObject* object) {
    // Earlier occupants are overwritten, so callers check AreFree first; a tile beyond the storage
    // throws.
    for (const Vec2i tile : tiles) gridTiles.at(tile.x - offset.x).at(tile.y - offset.y).current = object;
}

void GridArray::UnPlace(const GridObject* object) {
    // Searching every tile needs no footprint, so it works even after the object has moved or
    // turned.
    for (std::vector<GridTile>& column : gridTiles) {
        for (GridTile& tile : column) {
            if (tile.current == object) tile.current = nullptr;
        }
    }
}
