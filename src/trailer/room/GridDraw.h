// Builds the grid lines that a room shows while something is being moved.
#pragma once

#include "engine/core/Math.h"

class Mesh;

class GridDraw {
public:
    static void GenerationFloorGrid(Mesh& mesh, Vec2i gridSize);
    static void GenerationWallGrid(Mesh& mesh, Vec2i gridSize, int wallHeight);
};
