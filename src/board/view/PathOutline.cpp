/*
 * Walks the path once forward and once reversed, collecting the corners on the left of the way
 * each time. The left of the reversed way is the path's right side, so the two runs join into one
 * loop.
 */
#include "board/view/PathOutline.h"

namespace {

constexpr float kHalfWidth = 0.13f;

class Outline {
public:
    explicit Outline(const BoardModel& model) : model(model) {}

    void AddLeftSide(const Cells& path) {
        Coordinate heading = path[1] - path[0];
        AddCorner(path[0], heading, true);
        AddCorner(path[0], heading, false);
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            const Coordinate next = path[i + 1] - path[i];
            // Straight cells add no point. Heading (1,0), a left turn to (0,1) gives offset
            // (-1,1), the inner corner; a right turn to (0,-1) gives (1,1), the outer one.
            if (next != heading) AddCorner(path[i], next, next != LeftOf(heading));
            heading = next;
        }
        AddCorner(path.back(), heading, false);
    }

    std::vector<Vec2> points;

private:
    static Coordinate LeftOf(Coordinate dir) { return Coordinate::RotationDirection(dir, false); }

    // The corner to the left of the way, behind the cell's middle or ahead of it.
    void AddCorner(Coordinate cell, Coordinate dir, bool behind) {
        const Coordinate offset = behind ? LeftOf(dir) - dir : LeftOf(dir) + dir;
        const Vec2 point = model.CoordinateToPosition(cell) + Vec2(offset.x, offset.y) * kHalfWidth;
        // Dropping a point equal to the one before it avoids edges of zero length.
        if (points.empty() || points.back() != point) points.push_back(point);
    }

    const BoardModel& model;
};

}  // namespace

std::vector<Vec2> PathOutline(const BoardModel& model, const Cells& path) {
    // AddLeftSide reads path[1] for its first heading, so it needs two cells.
    if (path.size() < 2) return {};
    Outline outline(model);
    outline.AddLeftSide(path);
    outline.AddLeftSide(Cells(path.rbegin(), path.rend()));
    return outline.points;
}
