// A line through points of its node's local space, with round corners and ends. Its colour runs from startColor to
// endColor, and both are multiplied by `color`.
//
// Attributes: points ("x y x y ..."), lineWidth, color, startColor, endColor, loop, dash, gap.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/LineMesh.h"
#include "engine/widgets/Graphic.h"

class Polyline : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 1;
    Color startColor;
    Color endColor;
    bool loop = false;
    float dash = 0;  // with a gap, a running stitch
    float gap = 0;

    void Paint(Painter& painter) override;

protected:
    void Configure(Attributes& attributes) override;

private:
    // The line's triangles, made again only where the line or the size of a pixel has changed since.
    struct Made {
        std::vector<Vec2> points;
        LineStyle style;
        float pixelSize = 0;
        std::optional<LineMesh> mesh;
    };

    Made made;
};
