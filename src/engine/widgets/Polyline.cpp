/*
 * Reads a line from its attributes and paints it as triangles, which it keeps between frames and
 * builds again only when something they depend on differs.
 */
#include "engine/widgets/Polyline.h"

#include "engine/graphics/Painter.h"

REGISTER_COMPONENT(Polyline);

void Polyline::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("lineWidth", width);
    attributes.Read("startColor", startColor);
    attributes.Read("endColor", endColor);
    attributes.Read("loop", loop);
    attributes.Read("dash", dash);
    attributes.Read("gap", gap);

    std::vector<float> numbers;
    attributes.Read("points", numbers);
    if (numbers.size() % 2 != 0) attributes.Fail("points", "needs an x and a y for each point");
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
}

void Polyline::Paint(Painter& painter) {
    // Also keeps the division for pixelSize below from meeting a zero.
    if (painter.PixelsPerUnit() <= 0) return;
    const LineStyle style{width, startColor * color, endColor * color, loop, dash, gap};
    const float pixelSize = 1 / painter.PixelsPerUnit();
    // The style already contains `color`, so a fading line is rebuilt as it fades. Zooming from 1
    // to 2 pixels per unit changes pixelSize from 1 to 0.5 and rebuilds it too.
    if (!made.mesh || made.points != points || made.style != style || made.pixelSize != pixelSize) {
        made = {points, style, pixelSize, LineMesh(points, style, pixelSize)};
    }
    painter.DrawTriangles(nullptr, made.mesh->vertices, made.mesh->indices);
}
