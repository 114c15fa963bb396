/*
 * Collects vertices with separate index lists for triangles and lines, and paints the lines over
 * the triangles. Shapes are appended to one shared vertex list until Clear empties it.
 */
#include "engine/widgets/Mesh.h"

REGISTER_COMPONENT(Mesh);

// The texture stays, so a quad added later without a sprite leaves the earlier one in use.
void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    lines.clear();
}

void Mesh::AddQuad(const std::array<Vec2, 4>& corners, const Sprite& sprite, Color tint) {
    constexpr Vec2 kFractions[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (sprite) texture = sprite.GetTexture();
    const int first = static_cast<int>(vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) vertices.push_back({corners[i], sprite.Uv().At(kFractions[i]), tint});
    // Both triangles share the diagonal from corner 0 to corner 2: after four earlier vertices the
    // indices are 4 5 6 and 4 6 7.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddLine(Vec2 from, Vec2 to, Color tint) {
    for (const Vec2 end : {from, to}) {
        lines.push_back(static_cast<int>(vertices.size()));
        vertices.push_back({.position = end, .color = tint});
    }
}

void Mesh::Paint(Painter& painter) {
    painter.state.tint = painter.state.tint * color;
    painter.DrawTriangles(texture, vertices, triangles);

    // Cancels the zoom: at twice the resting scale the width is 0.5 local units.
    const float width = painter.RestingPixelsPerUnit() / painter.PixelsPerUnit();
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const MeshVertex& from = vertices.at(lines[i]);
        const MeshVertex& to = vertices.at(lines[i + 1]);
        painter.DrawPolyline(std::array{from.position, to.position}, {width, from.color, to.color});
    }
}
