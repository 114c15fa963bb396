// One frame as triangles in pixels, from the lower left. Two equal lists give the same picture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;  // premultiplied

        bool operator==(const Vertex&) const = default;
    };

    // A nine-sliced sprite whose alpha cuts out what is drawn.
    struct Stencil {
        TexturePtr texture;
        Affine fromPixels;  // to fractions of the masked rectangle
        Rect middle;        // the stretched part, in those fractions
        Rect uv;
        Rect middleUv;
        Rect opaque;  // whole pixels in which it lets everything through, which need no mask

        bool operator==(const Stencil&) const = default;
    };

    struct Batch {
        TexturePtr texture;
        uint64_t textureVersion = 0;
        Material material;
        Rect clip;
        int stencil = kNoStencil;
        uint32_t indexCount = 0;
        Rect bounds;  // of its triangles
        Rect hidden;  // a part of what it touches that opaque drawing after it covers, and which is left undrawn

        // The whole pixels that it may touch, inside the clip as the scissor test rounds it.
        Rect Touched() const {
            const Rect scissor{glm::round(clip.min), glm::round(clip.max)};
            return Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.Intersection(scissor);
        }

        bool operator==(const Batch&) const = default;
    };

    static constexpr int kNoStencil = -1;

    void Reset(Vec2i pixels, Color backgroundColor) {
        size = pixels;
        background = backgroundColor;
        batches.clear();
        stencils.clear();
        vertices.clear();
        indices.clear();
    }

    bool operator==(const DrawList&) const = default;

    Vec2i size{0};
    Color background;
    std::vector<Batch> batches;
    std::vector<Stencil> stencils;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
