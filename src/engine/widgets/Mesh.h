// Triangles and hairlines that code has built in its node's local space, tinted by `color`.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/widgets/Graphic.h"

class Mesh : public Graphic {
public:
    TexturePtr texture;  // null: plain colour
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;  // three indices each
    std::vector<int> lines;      // two indices each; one canvas unit wide at any zoom

    void Clear();
    // Corners run counter-clockwise from the sprite's lower left. The sprite's texture becomes the mesh's.
    void AddQuad(const std::array<Vec2, 4>& corners, const Sprite& sprite = {}, Color tint = Color::White());
    void AddLine(Vec2 from, Vec2 to, Color tint = Color::White());

    void Paint(Painter& painter) override;
};
