// What a graphic draws with, in its node's local space. It fills a draw list and never touches the graphics card.
// Colours are multiplied by the tint of the moment, which holds the alpha of the nodes above but not the graphic's own
// colour. What lies wholly outside the clip is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};  // of the whole texture; Sprite::Uv().At(fraction) gives one inside a sprite
    Color color;
};

struct LineStyle {
    float width = 1;
    Color startColor;
    Color endColor;
    bool loop = false;
    float dash = 0;  // with a gap, the line is drawn as round-ended dashes of this length
    float gap = 0;

    bool operator==(const LineStyle&) const = default;
};

class Painter {
public:
    struct State {
        Affine transform;  // to pixels
        Color tint;
        Material material;
        Rect clip;  // in pixels
        int stencil = DrawList::kNoStencil;
    };

    // A still is a single picture, such as a capture, as opposed to one frame of many.
    Painter(DrawList& list, const Affine& toPixels, bool still);

    // A graphic may change this while it paints; the next one starts afresh.
    State state;

    float PixelsPerUnit() const;                                         // under the current transform
    float RestingPixelsPerUnit() const { return restingPixelsPerUnit; }  // of a node that is not scaled
    bool IsStill() const { return still; }
    bool CanSee(const Rect& rect) const { return state.transform.Bounds(rect).Overlaps(state.clip); }

    void ClipTo(const Rect& rect);
    // Where the canvas lies, in pixels, in a picture of another shape such as a wider window: a plain colour that
    // fills the whole canvas, as a dim layer or a fade does, fills the picture beside it too.
    void SetCanvas(const Rect& pixels) { canvas = pixels; }
    void MaskWith(const Sprite& sprite, const Rect& rect, float borderScale = 1);  // replaces an outer mask's shape

    void FillRect(const Rect& rect, Color color);
    void DrawTexture(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
    // At its own size, with its pivot at the origin of `placement`.
    void DrawSprite(const Sprite& sprite, const Affine& placement, Color color);
    // Borders that don't fit shrink, keeping their proportions.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 tileSize);  // from the top left

    // A null texture is plain white.
    void DrawTriangles(const TexturePtr& texture, std::span<const MeshVertex> vertices, std::span<const int> indices);
    // With round corners and ends, and smooth edges.
    void DrawPolyline(std::span<const Vec2> points, const LineStyle& style);

    // Before opaque pictures of this colour are drawn over the whole rectangle, as one or as tiles that meet edge to
    // edge such as a board's cells: leaves undrawn what they hide.
    void Cover(const Rect& rect, Color color);

private:
    Color32 VertexColor(Color color) const;
    void AddIndices(const TexturePtr& texture, std::span<const int> indices, const Rect& pixels);

    DrawList& list;
    Rect canvas;  // empty where the picture holds the canvas alone
    float restingPixelsPerUnit;
    bool still;
};
