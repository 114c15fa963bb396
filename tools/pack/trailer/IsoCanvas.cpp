/*
 * Draws boxes, balls, rods, lines and glyphs given in three dimensions as SVG text. Each drawing
 * method adds the canvas's shift to its points, projects them to the picture plane, appends
 * elements to body and widens bounds through Cover. Elements paint in the order in which they were
 * added, so callers must draw what lies behind first. Coordinates run upward until ToSvg turns the
 * whole picture over and wraps it with the shared knit pattern.
 */
#include "tools/pack/trailer/IsoCanvas.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

namespace pack {
namespace {

constexpr int kStepsPerCorner = 8;  // even, so that each corner has a middle
constexpr float kSoftEdge = 0.07f;
constexpr float kContour = 0.17f;
constexpr float kFlatBleed = 0.03f;  // hides the hairline between shapes that meet

// The pattern is measured in the user space of the shape that it fills, so it follows the
// transform of that shape and slants along with a wall or a floor.
constexpr const char* kDefinitions = R"svg(<defs>
<pattern id="knit" width=".5" height=".34" patternUnits="userSpaceOnUse"><g fill="none" stroke-linecap="round">
<path d="M.07 .26 .21 .08M.43 .26 .29 .08" stroke="#fff" stroke-opacity=".2" stroke-width=".13"/>
<path d="M0 0V.34M.5 0V.34" stroke="#000" stroke-opacity=".07" stroke-width=".05"/></g></pattern></defs>)svg";

// The light comes from the upper left.
Color Shaded(Color color, int facing) {
    // The facing is the number of the axis that a face looks along: 0 is darkened, 1 keeps its
    // color and 2, the top, moves a fifth of the way to white. White takes over the color's alpha,
    // so a translucent color does not become more opaque.
    if (facing == 0) return color * Color{0.9f, 0.865f, 0.84f};
    return facing == 1 ? color : Lerp(color, Color::White().WithAlpha(color.a), 0.2f);
}

Color ContourOf(Color color) {
    return color * Color{0.62f, 0.56f, 0.56f, 0.75f};
}

// Puts the alpha into the color itself, for use where no separate opacity is written.
std::string Paint(Color color) {
    return fmt::format("{}{:02x}", color.ToHex(), Color32::From(color).a);
}

std::string PointList(const Outline& points) {
    std::string text;
    for (const Vec2 point : points) text += fmt::format("{:.3f},{:.3f} ", point.x, point.y);
    return text;
}

// Sorts the points from left to right, then builds one half of the hull on the way there and the
// other on the way back. Needs at least one point, since each half ends with a pop_back.
Outline ConvexHull(Outline points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int half = 0; half < 2; ++half) {
        // Keeps the second half from removing points that belong to the first.
        const size_t first = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= first + 2) {
                const Vec2 last = hull.back() - hull[hull.size() - 2];
                const Vec2 next = point - hull.back();
                // A positive cross product is a left turn, which keeps the last point. For (0,0),
                // (1,0), (2,0) it is 0, so the middle point goes, as repeated points do.
                if (last.x * next.y - last.y * next.x > 0) break;
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of one half is the first of the other and would otherwise occur twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// A square from -1 to 1 with corner radius 1 is a circle, which is then stretched by the radii and
// moved.
Outline Ellipse(Vec2 center, Vec2 radii) {
    Outline points = IsoCanvas::RoundedRect({Vec2(-1), Vec2(1)}, 1);
    for (Vec2& point : points) point = center + point * radii;
    return points;
}

}  // namespace

// Drops the coordinate along the plane's axis: axis 0 leaves y and z, axis 1 x and z, axis 2 x and
// y. Lift puts it back as the level, so the two must keep the same order.
Vec2 IsoCanvas::Plane::Flatten(Vec3 point) const {
    return {axis == 0 ? point.y : point.x, axis == 2 ? point.y : point.z};
}

Vec3 IsoCanvas::Plane::Lift(Vec2 point) const {
    if (axis == 0) return {level, point.x, point.y};
    return axis == 1 ? Vec3(point.x, level, point.y) : Vec3(point, level);
}

// Counter-clockwise, from the corner at the largest x and the least y.
Outline IsoCanvas::RoundedRect(const Rect& rect, float radius) {
    // Two corners cannot take more than a whole side: a 2 by 1 rectangle with radius 0.8 gets 0.5.
    radius = std::min({radius, rect.Width() / 2, rect.Height() / 2});
    constexpr std::array<Vec2, 4> kCorners{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
    Outline points;
    for (int corner = 0; corner < std::ssize(kCorners); ++corner) {
        // Both ends of the arc are included, so the outline has 4 * 9 = 36 points whatever the
        // radius, even 0. Prism relies on this to pair the points of two outlines by index. Corner
        // 0 runs from -90 to 0 degrees, and each further corner starts a quarter turn later.
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = (corner - 1 + static_cast<float>(step) / kStepsPerCorner) * kPi / 2;
            points.push_back(rect.Grown(-radius).At(kCorners[corner]) +
                             Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return points;
}

Outline IsoCanvas::Projected(const Plane& plane, const Outline& outline) const {
    Outline points;
    for (const Vec2 point : outline) points.push_back(Project(plane.Lift(point) + shift));
    return points;
}

std::string IsoCanvas::PlaneTransform(const Plane& plane) const {
    // Where the origin and the two unit points land gives the six numbers of an SVG matrix: both
    // directions relative to the origin, then the origin itself.
    const Outline basis = Projected(plane, {{0, 0}, {1, 0}, {0, 1}});
    return fmt::format("matrix({})", PointList({basis[1] - basis[0], basis[2] - basis[0], basis[0]}));
}

void IsoCanvas::Cover(Vec2 point, float reach) {
    const Rect around = Rect{point, point}.Grown(reach);
    bounds = bounds ? bounds->Union(around) : around;
}

void IsoCanvas::AddPolygon(const Outline& points, Color color, float bleed) {
    for (const Vec2 point : points) Cover(point, kContour);
    // The outline has the color of the fill, so bleed simply makes the shape a little larger. The
    // opacity applies to fill and outline as one, so a translucent shape shows no darker rim where
    // they overlap.
    body += fmt::format(R"(<polygon points="{0}" fill="{1}" stroke="{1}" stroke-width="{2}" opacity="{3}"/>)",
                        PointList(points), color.ToHex(), bleed, color.a);
}

// Extrudes a rounded section along the axis, from the corner to the end facing the viewer. Taper
// scales that end about its center: 0.5 turns a 2 by 1 section into 1 by 0.5, with half the
// radius.
void IsoCanvas::Prism(Vec3 corner, Vec3 size, int axis, float radius, float taper, const Finish& finish) {
    const Plane farEnd{axis, corner[axis]};
    const Plane nearEnd{axis, corner[axis] + size[axis]};
    const Rect section{farEnd.Flatten(corner), farEnd.Flatten(corner + size)};
    const Outline cap = RoundedRect(Rect::Around(section.Center(), section.Size() * taper), radius * taper);
    const Outline farRim = Projected(farEnd, RoundedRect(section, radius));
    const Outline nearRim = Projected(nearEnd, cap);
    // Wraps the same stretch of both rims, with first and last included, in one convex shape. This
    // works because both rims have equally many points in the same order.
    const auto sideBetween = [&](size_t first, size_t last) {
        const auto farSide = std::span(farRim).subspan(first, last + 1 - first);
        const auto nearSide = std::span(nearRim).subspan(first, last + 1 - first);
        Outline points(farSide.begin(), farSide.end());
        points.insert(points.end(), nearSide.begin(), nearSide.end());
        return ConvexHull(points);
    };

    const Outline silhouette = sideBetween(0, cap.size() - 1);
    AddPolygon(silhouette, ContourOf(finish.color), kContour);
    // The whole silhouette first takes the shade of one visible side, and the other side and the
    // near end are then painted over it. For an upright prism the silhouette is shaded as facing 1
    // and the side as facing 0.
    AddPolygon(silhouette, Shaded(finish.color, axis == 2 ? 1 : 2), kSoftEdge);
    // From the middle of the first corner to that of the second, the side faces along the section's first axis.
    constexpr size_t kMiddle = kStepsPerCorner / 2;
    // With eight steps per corner this takes the points 4 to 13, since the second corner covers 9
    // to 17 and has its middle at 13.
    AddPolygon(sideBetween(kMiddle, kStepsPerCorner + 1 + kMiddle), Shaded(finish.color, axis == 0 ? 1 : 0),
               kFlatBleed);
    Fill(nearEnd, cap, finish);
}

void IsoCanvas::Ball(Vec3 center, Vec2 radii, const Finish& finish) {
    const Vec2 middle = Project(center + shift);
    const Vec2 towardLight = radii * Vec2(-1, 1);
    // Four layers from back to front: contour, dark rim, main color and highlight, the last two
    // moved to the upper left. For a radius of 1 the main color moves by about 0.127 and reaches
    // 0.87 + 0.127 = 0.997, so it stays within the rim.
    AddPolygon(Ellipse(middle, radii), ContourOf(finish.color), kContour * 0.8f);
    AddPolygon(Ellipse(middle, radii), Shaded(finish.color, 0), kFlatBleed);
    AddPolygon(Ellipse(middle + towardLight * 0.09f, radii * 0.87f), finish.color, 0);
    AddPolygon(Ellipse(middle + towardLight * 0.3f, radii * 0.42f), Shaded(finish.color, 2), 0);
    if (!finish.isKnitted) return;
    // Three curved stitches. Their points all lie inside the ellipse, so they need no Cover.
    for (const float across : {-0.5f, -0.1f, 0.3f}) {
        body += fmt::format(
            R"(<path d="M{}Q{}" fill="none" stroke="#0003" stroke-width=".06"/>)",
            PointList({middle + radii * Vec2(across - 0.2f, -0.65f)}),
            PointList({middle + radii * Vec2(across - 0.15f, 0.25f), middle + radii * Vec2(across + 0.4f, 0.65f)}));
    }
}

void IsoCanvas::Rod(Vec3 from, Vec3 to, float width, Color color) {
    const Outline ends{Project(from + shift), Project(to + shift)};
    // AddPolygon allows for the contour's width alone, which would be too little for a thick rod.
    for (const Vec2 end : ends) Cover(end, width);
    // A polygon of two points has no area, so what shows is its outline, with the rod's width as
    // bleed. The darker one below is 0.1 wider and shows 0.05 on each side.
    AddPolygon(ends, ContourOf(color), width + kContour - kSoftEdge);
    AddPolygon(ends, color, width);
}

void IsoCanvas::Glyph(Vec3 center, float size, const std::string& glyph) {
    const Vec2 middle = Project(center + shift);
    Cover(middle, size / 2);
    // The second flip undoes that of ToSvg, which would turn the glyph upside down. SVG knows no
    // emoji element, so whoever uses the text has to replace it.
    body += fmt::format(R"svg(<emoji size="{}" transform="translate({} {}) scale(1 -1)">{}</emoji>)svg", size, middle.x,
                        middle.y, glyph);
}

void IsoCanvas::Fill(const Plane& plane, const Outline& outline, const Finish& finish) {
    AddPolygon(Projected(plane, outline), Shaded(finish.color, plane.axis), kFlatBleed);
    if (!finish.isKnitted) return;
    // Given in the plane's own coordinates and moved by its transform, unlike the colored polygon
    // below it, so that the stitches lie in the face.
    body += fmt::format(R"svg(<polygon points="{}" transform="{}" fill="url(#knit)"/>)svg", PointList(outline),
                        PlaneTransform(plane));
}

void IsoCanvas::Stroke(const Plane& plane, const Outline& points, float width, Color color, bool isDashed) {
    for (const Vec2 point : Projected(plane, points)) Cover(point, width);
    // The line is drawn in the plane's coordinates too, so its width is foreshortened along with
    // the face.
    body += fmt::format(
        R"(<polyline points="{}" transform="{}" fill="none" stroke="{}" stroke-width="{}" stroke-dasharray="{}"/>)",
        PointList(points), PlaneTransform(plane), Paint(Shaded(color, plane.axis)), width, isDashed ? ".2 .2" : "none");
}

void IsoCanvas::Stamp(const Plane& plane, Vec2 center, float size, const std::string& glyph) {
    // So that it reads from left to right, and on a wall stands upright.
    const Vec2 flip(plane.axis == 0 ? -1 : 1, plane.axis == 2 ? 1 : -1);
    // With radius 0 the outline is the plain square around the glyph, and its projected corners
    // bound what the glyph can fill.
    for (const Vec2 point : Projected(plane, RoundedRect(Rect::Around(center, Vec2(size)), 0))) Cover(point, 0);
    body += fmt::format(R"svg(<emoji size="{}" transform="{} translate({} {}) scale({} {})">{}</emoji>)svg", size,
                        PlaneTransform(plane), center.x, center.y, flip.x, flip.y, glyph);
}

// The view is given with y upward. After the flip its upper edge lies at -max.y: a view from y 2
// to 5 starts at -5 and is 3 high. unitsPerTile changes the size of the picture, not what it
// shows.
std::string IsoCanvas::ToSvg(const Rect& view, float unitsPerTile) const {
    return fmt::format(
        R"svg(<svg width="{}" height="{}" viewBox="{} {} {} {}">{})svg"
        R"svg(<g transform="scale(1 -1)" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)svg",
        view.Width() * unitsPerTile, view.Height() * unitsPerTile, view.min.x, -view.max.y, view.Width(), view.Height(),
        kDefinitions, body);
}

}  // namespace pack
