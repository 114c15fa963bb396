// Builds the meshes of a room that must fit any floor: its skins, its rim and the picture of the photo frame. Each
// operation replaces what the mesh held.
#pragma once

#include <array>

#include "engine/graphics/Sprite.h"

class Mesh;

class FillTile {
public:
    // The sprite covers the bounding box of one whole tile, and is cut where the area ends. Sizes are in cells.
    static void FillFloorMesh(Mesh& mesh, Vec2i areaSize, Vec2i tileSize, const Sprite& sprite);
    static void FillLeftWall(Mesh& mesh, Vec2i areaSize, Vec2i tileSize, const Sprite& sprite);
    static void FillRightWall(Mesh& mesh, Vec2i areaSize, Vec2i tileSize, const Sprite& sprite);

    // The rim's faces that look up, to the right and to the left, and the line around them.
    static void CreateBorder(Mesh& border1, Mesh& border2, Mesh& border3, Mesh& outline, Vec2i gridSize,
                             int wallHeight);

    // A picture that leans like the right wall with `rotation`, and like the left one without.
    static void CreatePhoto(Mesh& mesh, Vec2i photoSize, bool rotation, const Rect& uv);
    // A whole texture over four points, which run from its lower left.
    static void OutLineWall(Mesh& mesh, const std::array<Vec2, 4>& points);
    // From a point of a picture to that point of the texture that holds it.
    static Vec2 ConvertTextureUV(Vec2 uv, Vec2 uvPivot, Vec2 uvSize) { return uv * uvSize + uvPivot; }
};
