/*
 * Draws grid lines between projected cell corners, for the floor alone or for both walls in one
 * mesh.
 */
#include "trailer/room/GridDraw.h"

#include "data/trailer/TrailerUtility.h"
#include "engine/widgets/Mesh.h"

namespace {

void AddGrid(Mesh& mesh, Vec2i size, AreaType area) {
    const auto addLine = [&](Vec2 from, Vec2 to) {
        mesh.AddLine(TrailerUtility::GridPoint(from, area), TrailerUtility::GridPoint(to, area));
    };
    // The end is included to draw the closing edge: 3 cells need 4 lines.
    for (int y = 0; y <= size.y; ++y) addLine({0, y}, {size.x, y});
    for (int x = 0; x <= size.x; ++x) addLine({x, 0}, {x, size.y});
}

}  // namespace

void GridDraw::GenerationFloorGrid(Mesh& mesh, Vec2i gridSize) {
    mesh.Clear();
    AddGrid(mesh, gridSize, AreaType::Floor);
}

void GridDraw::GenerationWallGrid(Mesh& mesh, Vec2i gridSize, int wallHeight) {
    mesh.Clear();
    // The left wall runs along the floor's y, the right one along its x.
    AddGrid(mesh, {gridSize.y, wallHeight}, AreaType::LeftWall);
    AddGrid(mesh, {gridSize.x, wallHeight}, AreaType::RightWall);
}
