// The triangles of a line with round corners and ends, whose edges fade out over one pixel.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Painter.h"

class LineMesh {
public:
    LineMesh(std::span<const Vec2> points, const LineStyle& style, float pixelSize);

    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

private:
    struct Point {
        Vec2 position;
        float distance;  // along the whole line
    };

    void AddDashes(const std::vector<Point>& path);
    void AddStroke(const std::vector<Point>& path, bool closed);
    void AddCap(const Point& point, Vec2 direction, bool atStart);
    void AddCorner(const Point& before, const Point& point, const Point& after);
    void AddRung(const Point& point, Vec2 left, Vec2 right);
    int StepsFor(float angle) const;

    LineStyle style;
    float pixelSize;
    float length = 0;
    bool joinsLastRung = false;
};
