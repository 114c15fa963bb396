// A stroke is a ladder: each rung crosses the line with four vertices, of which the outer two are clear.
#include "engine/graphics/LineMesh.h"

#include <algorithm>

namespace {

constexpr int kRungSize = 4;
constexpr int kMostArcSteps = 16;
constexpr int kMostDashes = 4096;
constexpr float kShortestStep = 0.01f;  // in pixels

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Anticlockwise for positive angles where y points up.
Vec2 Turned(Vec2 vector, float radians) {
    return vector * std::cos(radians) + LeftOf(vector) * std::sin(radians);
}

}  // namespace

LineMesh::LineMesh(std::span<const Vec2> points, const LineStyle& style, float pixelSize)
    : style(style), pixelSize(pixelSize) {
    if (points.size() < 2 || style.width <= 0) return;
    std::vector<Point> path = {{points[0], 0}};
    // A loop takes one step more, back to the first point. A point within a hundredth of a pixel
    // of the last one kept is dropped, since so short a step has no dependable direction.
    for (size_t i = 1; i < points.size() + (style.loop ? 1 : 0); ++i) {
        const Vec2 next = points[i % points.size()];
        const float step = glm::distance(path.back().position, next);
        if (step > kShortestStep * pixelSize) path.push_back({next, length += step});
    }
    if (style.dash > 0 && style.gap > 0) {
        AddDashes(path);
    } else {
        // A closed path repeats its first point at the end, so more than three entries means at
        // least three corners. A smaller loop is drawn as an open stroke.
        AddStroke(path, style.loop && path.size() > 3);
    }
}

// The line starts with half a gap. With dash 6, gap 4 and length 20 the dashes run 2 to 8 and 12
// to 18; the next would start at 22, past the end, which stops the loop.
void LineMesh::AddDashes(const std::vector<Point>& path) {
    const auto pointAt = [&](size_t segmentEnd, float distance) {
        const Point& from = path[segmentEnd - 1];
        const Point& to = path[segmentEnd];
        return Point{Lerp(from.position, to.position, InverseLerp(from.distance, to.distance, distance)), distance};
    };
    const float margin = kShortestStep * pixelSize;
    // The end of the segment that the walk has reached. It only moves forward, so all dashes
    // together pass over the path once.
    size_t next = 1;
    for (int i = 0; i < kMostDashes; ++i) {
        const float start = style.gap / 2 + i * (style.dash + style.gap);
        const float end = std::min(start + style.dash, length);
        if (end - start <= margin) break;
        while (path[next].distance <= start + margin && next + 1 < path.size()) ++next;
        std::vector<Point> dash = {pointAt(next, start)};
        while (path[next].distance < end - margin) dash.push_back(path[next++]);
        // Path points between the ends became the dash's corners; those within the margin of an
        // end were left out, so that no step is almost zero.
        dash.push_back(pointAt(next, end));
        AddStroke(dash, false);
    }
}

// A path of a single point gets the direction (1, 0), and its two caps make a dot.
void LineMesh::AddStroke(const std::vector<Point>& path, bool closed) {
    const auto directionTo = [&](size_t end) {
        const Vec2 step = end > 0 && end < path.size() ? path[end].position - path[end - 1].position : Vec2(0);
        return step == Vec2(0) ? Vec2(1, 0) : glm::normalize(step);
    };
    const size_t last = path.size() - 1;
    // Keeps the first rung from being joined to the dash before it.
    joinsLastRung = false;
    if (closed) {
        AddCorner(path[last - 1], path[0], path[1]);
    } else {
        AddCap(path[0], directionTo(1), true);
    }
    for (size_t i = 1; i < last; ++i) AddCorner(path[i - 1], path[i], path[i + 1]);
    if (closed) {
        // The closing rung repeats the sides of the first one, so that the seam meets exactly. It
        // needs vertices of its own because its distance is the full length, which gives it the
        // end colour. Index 0 is right because a closed stroke is the only one in its mesh.
        const Vec2 left = vertices[0].position - path[0].position;
        const Vec2 right = vertices[kRungSize - 1].position - path[0].position;
        const float outerRadius = (style.width + pixelSize) / 2;
        AddRung(path[last], left / outerRadius, right / outerRadius);
    } else {
        AddCap(path[last], directionTo(last), false);
    }
}

// Both sides swing through a quarter circle: at the start they open from a shared tip behind the
// point to the full width, at the end they close to a tip ahead of it.
void LineMesh::AddCap(const Point& point, Vec2 direction, bool atStart) {
    const int steps = StepsFor(kPi / 2);
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi / 2 * static_cast<float>(atStart ? steps - i : -i) / steps;
        AddRung(point, Turned(LeftOf(direction), angle), Turned(-LeftOf(direction), -angle));
    }
}

void LineMesh::AddCorner(const Point& before, const Point& point, const Point& after) {
    const Vec2 in = point.position - before.position;
    const Vec2 out = after.position - point.position;
    const Vec2 normal = LeftOf(glm::normalize(in));
    // Signed, and positive for a left turn, whose inner side is the left one.
    const float turn = std::atan2(glm::dot(LeftOf(in), out), glm::dot(in, out));

    // The inner side stays where its two edges meet, so that a translucent line doesn't cover itself there.
    const float overhang = std::abs(std::tan(turn / 2)) * style.width / 2;
    // At a right angle and width 10 the overhang is tan(45°) * 5 = 5, so both segments must be at
    // least 5 long. Where one is shorter, the mitre would lie beyond it, and both sides sweep
    // instead.
    const bool edgesMeet = overhang <= std::min(glm::length(in), glm::length(out));
    const Vec2 mitre = Turned(normal, turn / 2) / std::cos(turn / 2);
    const int steps = StepsFor(std::abs(turn));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 swept = Turned(normal, turn * i / steps);
        AddRung(point, edgesMeet && turn > 0 ? mitre : swept, edgesMeet && turn < 0 ? -mitre : -swept);
    }
}

void LineMesh::AddRung(const Point& point, Vec2 left, Vec2 right) {
    // The fade straddles the true edge: width 4 with pixels of 1 gives 2.5 and 1.5 around 2. In a
    // line thinner than a pixel the inner vertices meet in the middle.
    const float outer = (style.width + pixelSize) / 2;
    const float inner = std::max(outer - pixelSize, 0.f);
    const Color color = Lerp(style.startColor, style.endColor, InverseLerp(0, length, point.distance));
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({point.position + left * outer, Vec2(0), color.WithAlpha(0)});
    vertices.push_back({point.position + left * inner, Vec2(0), color});
    vertices.push_back({point.position + right * inner, Vec2(0), color});
    vertices.push_back({point.position + right * outer, Vec2(0), color.WithAlpha(0)});
    if (!std::exchange(joinsLastRung, true)) return;
    // Three strips between this rung and the last, fading, solid and fading, of two triangles
    // each.
    for (int i = first; i < first + kRungSize - 1; ++i) {
        indices.insert(indices.end(), {i - kRungSize, i - kRungSize + 1, i + 1, i - kRungSize, i + 1, i});
    }
}

// Enough that an arc strays less than a quarter of a pixel from its circle.
int LineMesh::StepsFor(float angle) const {
    // For a quarter turn at width 16 and pixel size 1: 1.57 * 4 / 2 = 3.14, so 4 steps.
    return std::clamp(CeilToInt(angle * std::sqrt(style.width / pixelSize) / 2), 1, kMostArcSteps);
}
