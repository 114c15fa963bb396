/*
 * Lays out corners in grid cells and projects them with TrailerUtility::GridPoint, so one routine
 * serves the floor and both walls. Skins are built tile by tile, and the texture is mapped from
 * the projected position of each corner. The rim is built from the room's inner corners and six
 * outer ones, and the photo is a single quad whose texture coordinates are set in two steps.
 */
#include "trailer/room/FillTile.h"

#include "data/trailer/TrailerUtility.h"
#include "engine/widgets/Mesh.h"

namespace {

using Quad = std::array<Vec2, 4>;

// The corners run around the cell block from `from`. OutLineWall pairs them with texture corners
// by index, so this order decides how a photo lies.
Quad QuadOf(Vec2i from, Vec2i to, AreaType area) {
    Quad corners{from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)};
    for (Vec2& corner : corners) corner = TrailerUtility::GridPoint(corner, area);
    return corners;
}

Rect BoundsOf(const Quad& corners) {
    // Starting from a corner, not from an empty rectangle, keeps the point zero out of the bounds.
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = bounds.Union({corner, corner});
    return bounds;
}

void AddTile(Mesh& mesh, const Quad& corners, const Rect& picture, const Sprite& sprite) {
    mesh.AddQuad(corners, sprite);
    // Only the quad just added is mapped. Each vertex takes its fraction of the picture's box: one
    // halfway across gets the middle of the sprite's width.
    for (MeshVertex& vertex : std::span(mesh.vertices).last(corners.size())) {
        vertex.uv = sprite.Uv().At((vertex.position - picture.min) / picture.Size());
    }
}

void Fill(Mesh& mesh, AreaType area, Vec2i areaSize, Vec2i tileSize, const Sprite& sprite) {
    mesh.Clear();
    // The tile size must be positive, or the loops would not end. With an area of 5 and tiles of
    // 2, the last tile starts at 4 and is cut at 5, but its picture is still measured from 4 to 6,
    // so it is not squeezed.
    for (int x = 0; x < areaSize.x; x += tileSize.x) {
        for (int y = 0; y < areaSize.y; y += tileSize.y) {
            const Vec2i from(x, y);
            const Vec2i to = from + tileSize;
            AddTile(mesh, QuadOf(from, glm::min(to, areaSize), area), BoundsOf(QuadOf(from, to, area)), sprite);
        }
    }
}

void SetQuads(Mesh& mesh, std::initializer_list<Quad> quads) {
    mesh.Clear();
    for (const Quad& quad : quads) mesh.AddQuad(quad);
}

}  // namespace

void FillTile::FillFloorMesh(Mesh& mesh, Vec2i areaSize, Vec2i tileSize, const Sprite& sprite) {
    Fill(mesh, AreaType::Floor, areaSize, tileSize, sprite);
}

void FillTile::FillLeftWall(Mesh& mesh, Vec2i areaSize, Vec2i tileSize, const Sprite& sprite) {
    Fill(mesh, AreaType::LeftWall, areaSize, tileSize, sprite);
}

void FillTile::FillRightWall(Mesh& mesh, Vec2i areaSize, Vec2i tileSize, const Sprite& sprite) {
    Fill(mesh, AreaType::RightWall, areaSize, tileSize, sprite);
}

void FillTile::CreateBorder(Mesh& border1, Mesh& border2, Mesh& border3, Mesh& outline, Vec2i gridSize,
                            int wallHeight) {
    constexpr float kLine = 0.2f;
    const Vec2 up(0, wallHeight);
    const Vec2 left = TrailerUtility::GridPoint({0, gridSize.y}, AreaType::Floor);
    const Vec2 right = TrailerUtility::GridPoint({gridSize.x, 0}, AreaType::Floor);
    // The floor's back corner is at zero, so the front corner is the sum of the two side corners.
    const Vec2 front = left + right;

    // The outer corners, clockwise from the top. The rim is one cell thick.
    const Vec2 top = up + Vec2(0, 1);
    const Vec2 topRight = right + up + Vec2(1, 0.5f);
    const Vec2 bottomRight = right + Vec2(1, -0.5f);
    const Vec2 bottom = front + Vec2(0, -1);
    const Vec2 bottomLeft = left + Vec2(-1, -0.5f);
    const Vec2 topLeft = left + up + Vec2(-1, 0.5f);
    // Neighbouring faces share the edge from an inner corner to its outer one, which leaves no gap
    // between the three meshes.
    SetQuads(border1, {{topLeft, left + up, up, top}, {up, top, topRight, right + up}});
    SetQuads(border2, {{right, right + up, topRight, bottomRight}, {bottomRight, right, front, bottom}});
    SetQuads(border3, {{bottomLeft, left, front, bottom}, {bottomLeft, topLeft, left + up, left}});

    const std::array corners{top, topRight, bottomRight, bottom, bottomLeft, topLeft};
    // One direction for each entry of `corners`, in the same order.
    constexpr std::array<Vec2, 6> kOutward{{{0, 1}, {1, 0.5f}, {1, -0.5f}, {0, -1}, {-1, -0.5f}, {-1, 0.5f}}};
    outline.Clear();
    for (size_t i = 0; i < corners.size(); ++i) {
        // After the last corner comes the first again, which closes the line.
        const size_t next = (i + 1) % corners.size();
        outline.AddQuad(
            {corners[i], corners[i] + kOutward[i] * kLine, corners[next] + kOutward[next] * kLine, corners[next]});
    }
}

void FillTile::CreatePhoto(Mesh& mesh, Vec2i photoSize, bool rotation, const Rect& uv) {
    // This sets coordinates from 0 to 1, which the next step maps into `uv`: with a minimum of
    // 0.25 and a size of 0.5, 1 becomes 0.75.
    OutLineWall(mesh, QuadOf(Vec2i(0), photoSize, rotation ? AreaType::RightWall : AreaType::LeftWall));
    for (MeshVertex& vertex : mesh.vertices) vertex.uv = ConvertTextureUV(vertex.uv, uv.min, uv.Size());
}

void FillTile::OutLineWall(Mesh& mesh, const Quad& points) {
    constexpr Quad kWholeTexture{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    SetQuads(mesh, {points});
    for (size_t i = 0; i < points.size(); ++i) mesh.vertices[i].uv = kWholeTexture[i];
}
