/*
 * Turns rectangles, sprites, tiles, meshes and lines into pixel vertices and indices at the end of
 * a DrawList, using the current transform, clip, stencil, tint and material. Shapes known to be
 * opaque first go through Cover, which marks what they hide in the batches already listed; it must
 * run before the shape's own indices are added, or the shape could hide itself. AddIndices then
 * extends the last batch or opens a new one, and must run before the shape's vertices are pushed,
 * because it counts from the vertices present.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>

#include "engine/graphics/LineMesh.h"

namespace {

constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr int kMostRepeats = 256;
constexpr Rect kWholeTexture{Vec2(0), Vec2(1)};

// The stretched part of a nine-sliced sprite in a rectangle.
struct Middle {
    Rect rect;
    Rect uv;
    Vec2 naturalSize;
};

// Borders that don't fit are shrunk, by one scale for both axes so that corners keep their
// proportions. Borders of 20 and 20 in a width of 30 get the scale 30 / 40 = 0.75, so 15 each and
// no middle. The texture's cuts stay where they are.
Middle MiddleOf(const Sprite& sprite, const Rect& rect, float borderScale) {
    const Vec2 low = sprite.Shape().border.Low();
    const Vec2 high = sprite.Shape().border.High();
    float scale = borderScale;
    for (const int axis : {0, 1}) {
        if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
    }
    return {{rect.min + low * scale, rect.max - high * scale},
            {sprite.Uv().At(low / sprite.Size()), sprite.Uv().At(1.f - high / sprite.Size())},
            (sprite.Size() - low - high) * scale};
}

// One of the nine parts, by column and row.
Rect Slice(const Rect& outer, const Rect& middle, int column, int row) {
    const Vec2 cuts[] = {outer.min, middle.min, middle.max, outer.max};
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

// The nearest whole number of copies, each stretched a little to fit: a length of 100 with a
// natural 30 gives 3 copies of 33.3.
int Repeats(float length, float naturalLength) {
    return naturalLength > 0 ? std::clamp(RoundToInt(length / naturalLength), 1, kMostRepeats) : 1;
}

float ScaleOf(const Affine& transform) {
    return std::max(glm::length(transform.x), glm::length(transform.y));
}

// Below this, drawing around what is hidden costs more draws than the pixels that it saves.
constexpr float kLeastCoveredPixels = 256 * 256;

// Without the check, a rectangle turned inside out on both axes would have a positive area.
float AreaOf(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Width() * rect.Height();
}

// The pixels that the scissor test keeps.
Rect Scissored(const Rect& clip) {
    return {glm::round(clip.min), glm::round(clip.max)};
}

// Rounds inwards, 10.2 to 20.7 becoming 11 to 20, because a pixel covered only in part still shows
// what is behind it.
Rect PixelsInside(const Rect& rect) {
    return {glm::ceil(rect.min), glm::floor(rect.max)};
}

// Both hidden parts, where together they make a rectangle; else the larger.
Rect Joined(const Rect& a, const Rect& b) {
    if (a.Empty() || b.Empty()) return a.Empty() ? b : a;
    for (const int axis : {0, 1}) {
        const int across = 1 - axis;
        const bool sameSpan = a.min[across] == b.min[across] && a.max[across] == b.max[across];
        // With the same span across, touching or overlapping is enough: y 0 to 50 and 40 to 90
        // join to 0 to 90. Across a gap the union would claim pixels that neither hides.
        if (sameSpan && a.min[axis] <= b.max[axis] && b.min[axis] <= a.max[axis]) return a.Union(b);
        const bool inside = a.min[across] <= b.min[across] && a.max[across] >= b.max[across];
        if (inside && a.min[axis] <= b.min[axis] && a.max[axis] >= b.max[axis]) return a;
    }
    return AreaOf(a) >= AreaOf(b) ? a : b;
}

// Only then is a transformed rectangle the same as its bounds. A quarter turn fails too.
bool IsUpright(const Affine& transform) {
    return transform.x.y == 0 && transform.y.x == 0;
}

// The part of a sprite stretched as one picture over a rectangle that hides what lies behind it: all of it, or the part
// that its sheet found in a shape such as a disc. Empty where none is known to.
Rect OpaquePart(const Sprite& sprite, const Rect& rect) {
    const Rect part = sprite.OpaquePart();
    return part.Empty() ? Rect() : Rect{rect.At(part.min), rect.At(part.max)};
}

}  // namespace

// The first clip is the whole list, so the list must have its size by now.
Painter::Painter(DrawList& list, const Affine& toPixels, bool still)
    : state{.transform = toPixels, .clip = {Vec2(0), Vec2(list.size)}},
      list(list),
      restingPixelsPerUnit(ScaleOf(toPixels)),
      still(still) {}

float Painter::PixelsPerUnit() const {
    return ScaleOf(state.transform);
}

// Under a turned transform this is the upright box around the rectangle, which lets through more
// than the rectangle itself.
void Painter::ClipTo(const Rect& rect) {
    state.clip = state.clip.Intersection(state.transform.Bounds(rect));
}

void Painter::MaskWith(const Sprite& sprite, const Rect& rect, float borderScale) {
    ClipTo(rect);
    // Without a sprite only the clip narrows, and a stencil set earlier stays in force.
    if (!sprite || state.clip.Empty()) return;
    const Middle middle = MiddleOf(sprite, rect, borderScale);
    const Affine fromFractions = Affine::From(rect.min, 0, rect.Size());
    Rect opaque;
    const Rect through = sprite.GetOpacity() == Opacity::Middle ? middle.rect : OpaquePart(sprite, rect);
    if (IsUpright(state.transform) && !through.Empty()) {
        // Rounded inwards and kept to the clip, since Cover relies on every pixel in it being let
        // through. It stays empty under a turned transform.
        opaque = PixelsInside(state.transform.Bounds(through)).Intersection(Scissored(state.clip));
    }
    // The index of the entry pushed next.
    state.stencil = static_cast<int>(list.stencils.size());
    list.stencils.push_back({sprite.GetTexture(), (state.transform * fromFractions).Inverse(),
                             fromFractions.Inverse().Bounds(middle.rect), sprite.Uv(), middle.uv, opaque});
}

void Painter::FillRect(const Rect& rect, Color color) {
    const Rect whole{Vec2(0), Vec2(list.size)};
    const bool fillsCanvas = !canvas.Empty() && state.clip == canvas && IsUpright(state.transform) &&
                             state.transform.Bounds(rect).Intersection(canvas) == canvas;
    // A fill over the whole canvas is spread over the whole list, so that what lies around the
    // canvas gets the colour too. The inner call has the whole list as its clip, which is not the
    // canvas, so it goes no deeper.
    if (fillsCanvas && canvas != whole) {
        const State inner = state;
        state.clip = whole;
        FillRect(state.transform.Inverse().Bounds(whole), color);
        state = inner;
        return;
    }
    Cover(rect, color);
    DrawTexture(Texture::White(), rect, kWholeTexture, color);
}

void Painter::DrawTexture(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color color) {
    const Color32 vertexColor = VertexColor(color);
    const Rect pixels = state.transform.Bounds(rect);
    // Compares all four channels, as a glow has alpha 0 and still adds its colour.
    if (!texture || vertexColor == Color32() || !pixels.Overlaps(state.clip)) return;
    AddIndices(texture, kQuadIndices, pixels);
    list.vertices.push_back({state.transform(rect.min), uv.min, vertexColor});
    list.vertices.push_back({state.transform({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, vertexColor});
    list.vertices.push_back({state.transform(rect.max), uv.max, vertexColor});
    list.vertices.push_back({state.transform({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, vertexColor});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (const Rect opaque = OpaquePart(sprite, rect); !opaque.Empty()) Cover(opaque, color);
    DrawTexture(sprite.GetTexture(), rect, sprite.Uv(), color);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color color) {
    // The placement applies before the current transform, and the rectangle puts the pivot at its
    // origin: a 40 by 20 sprite with a central pivot spans -20 to 20 and -10 to 10.
    const Affine outer = std::exchange(state.transform, state.transform * placement);
    DrawSprite(sprite, Rect{-sprite.Size() * sprite.Pivot(), sprite.Size() * (1.f - sprite.Pivot())}, color);
    state.transform = outer;
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite.IsSliced()) return DrawSprite(sprite, rect, color);
    if (rect.Empty() || !CanSee(rect)) return;
    const Middle middle = MiddleOf(sprite, rect, borderScale);
    if (sprite.GetOpacity() != Opacity::None) Cover(sprite.GetOpacity() == Opacity::Whole ? rect : middle.rect, color);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part = Slice(rect, middle.rect, column, row);
            const Rect uv = Slice(sprite.Uv(), middle.uv, column, row);
            // Exactly one of the two is the middle: an edge, not a corner or the centre. Only
            // edges repeat, along x in the top and bottom rows and along y at the sides.
            const bool isSide = (row == 1) != (column == 1);
            const int axis = column == 1 ? 0 : 1;
            const int count =
                isSide && sprite.Shape().repeatsEdges ? Repeats(part.Size()[axis], middle.naturalSize[axis]) : 1;
            Rect piece = part;
            for (int i = 1; i <= count; ++i) {
                // Each piece starts exactly where the last one ended, so rounding opens no seam,
                // and the last ends on the part's own edge.
                piece.max[axis] = std::lerp(part.min[axis], part.max[axis], static_cast<float>(i) / count);
                DrawTexture(sprite.GetTexture(), piece, uv, color);
                piece.min[axis] = piece.max[axis];
            }
        }
    }
}

// Tiles are counted from the top left corner, so rows have negative numbers: a height of 100 with
// tiles of 30 has rows -4 to -1, and the lowest shows only its upper 10. Only tiles that reach
// into the clip are drawn.
void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 tileSize) {
    const Rect shown = rect.Intersection(state.transform.Inverse().Bounds(state.clip));
    if (shown.Empty() || tileSize.x <= 0 || tileSize.y <= 0) return;
    const Vec2 topLeft = rect.At({0, 1});
    const Vec2i first(glm::floor((shown.min - topLeft) / tileSize));
    const Vec2i end = glm::min(Vec2i(glm::ceil((shown.max - topLeft) / tileSize)), first + kMostRepeats);
    if (sprite.GetOpacity() == Opacity::Whole) {
        // Only the tiles within the limit count as cover; what lies behind the rest must still be
        // drawn.
        const Rect tiles{topLeft + Vec2(first) * tileSize, topLeft + Vec2(end) * tileSize};
        Cover(tiles.Intersection(rect), color);
    }
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect tile{topLeft + Vec2(x, y) * tileSize, topLeft + Vec2(x + 1, y + 1) * tileSize};
            const Rect part = tile.Intersection(rect);
            // Cuts the picture as the tile is cut: with 20 of 30 units below the rectangle, it
            // starts at two thirds of its height.
            const Rect uv{sprite.Uv().At((part.min - tile.min) / tileSize),
                          sprite.Uv().At((part.max - tile.min) / tileSize)};
            DrawTexture(sprite.GetTexture(), part, uv, color);
        }
    }
}

void Painter::DrawTriangles(const TexturePtr& texture, std::span<const MeshVertex> vertices,
                            std::span<const int> indices) {
    if (indices.empty()) return;
    const auto isOutside = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
    // Checked before anything is added, so a bad mesh leaves the list as it was.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside)) {
        throw std::out_of_range("A mesh's indices do not make triangles of its vertices");
    }
    // There is a first vertex, because the indices are not empty and all of them are in range.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
    if (!CanSee(bounds)) return;

    AddIndices(texture ? texture : Texture::White(), indices, state.transform.Bounds(bounds));
    // A mesh's vertices mostly share their colours, as a line's do, and a colour takes longer to convert than to
    // compare.
    Color color = vertices[0].color;
    Color32 converted = VertexColor(color);
    for (const MeshVertex& vertex : vertices) {
        // The assignment inside the call also remembers the colour for the next comparison.
        if (vertex.color != color) converted = VertexColor(color = vertex.color);
        list.vertices.push_back({state.transform(vertex.position), vertex.uv, converted});
    }
}

void Painter::DrawPolyline(std::span<const Vec2> points, const LineStyle& style) {
    // The mesh needs the size of a pixel in local units, 0.5 at a scale of 2, and a scale of zero
    // has none.
    if (PixelsPerUnit() <= 0) return;
    const LineMesh mesh(points, style, 1 / PixelsPerUnit());
    DrawTriangles(nullptr, mesh.vertices, mesh.indices);
}

// Premultiplies after tinting: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5), and as a glow (0.5,
// 0.25, 0, 0).
Color32 Painter::VertexColor(Color color) const {
    const Color tinted = color * state.tint;
    const float alpha = Clamp01(tinted.a);
    // With premultiplied blending, a colour that covers nothing is simply added.
    const float covering = state.material.kind == Material::Kind::Glow ? 0 : alpha;
    return Color32::From({Clamp01(tinted.r) * alpha, Clamp01(tinted.g) * alpha, Clamp01(tinted.b) * alpha, covering});
}

void Painter::Cover(const Rect& rect, Color color) {
    const bool large = AreaOf(rect) * std::abs(state.transform.Determinant()) >= kLeastCoveredPixels;
    // The alpha is taken after the tint, so a faded panel hides nothing, and neither does a glow.
    if (!large || VertexColor(color).a < 255 || !IsUpright(state.transform)) return;
    Rect covered = PixelsInside(state.transform.Bounds(rect)).Intersection(Scissored(state.clip));
    // Behind a mask, only pixels that it lets through entirely are hidden.
    if (state.stencil != DrawList::kNoStencil) covered = covered.Intersection(list.stencils[state.stencil].opaque);
    if (AreaOf(covered) < kLeastCoveredPixels) return;
    // All batches listed so far are drawn before this shape, and so lie behind it.
    for (DrawList::Batch& batch : list.batches) {
        const Rect touched = batch.Touched();
        const Rect hidden = Joined(batch.hidden, covered.Intersection(touched));
        // A small batch counts once it is hidden entirely; a partly hidden one only if the part is
        // large enough to be worth drawing around.
        if (hidden == touched || AreaOf(hidden) >= kLeastCoveredPixels) batch.hidden = hidden;
    }
}

void Painter::AddIndices(const TexturePtr& texture, std::span<const int> indices, const Rect& pixels) {
    // A glow is already expressed by its vertices' zero alpha, so it can share a batch with plain
    // drawing.
    const Material material = state.material.kind == Material::Kind::Glow ? Material::Plain() : state.material;
    DrawList::Batch* batch = list.batches.empty() ? nullptr : &list.batches.back();
    // A batch with a hidden part takes nothing more, which would be hidden with it.
    if (!batch || batch->texture != texture || batch->material != material || batch->clip != state.clip ||
        batch->stencil != state.stencil || !batch->hidden.Empty()) {
        batch = &list.batches.emplace_back(DrawList::Batch{texture, 0, material, state.clip, state.stencil});
    }
    // A new batch takes the bounds as they are; a union with its default rectangle could stretch
    // them to the origin.
    batch->bounds = batch->indexCount == 0 ? pixels : batch->bounds.Union(pixels);
    batch->indexCount += indices.size();
    // With 8 vertices in the list, a quad's 0, 1, 2 become 8, 9, 10.
    const auto base = static_cast<uint32_t>(list.vertices.size());
    for (const int index : indices) list.indices.push_back(base + index);
}
