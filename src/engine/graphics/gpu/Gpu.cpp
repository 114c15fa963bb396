#include "engine/graphics/gpu/Gpu.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace {

using Vertex = DrawList::Vertex;

// The shader sharpens its mipmaps by 0.7 of a level, so that the first smaller level is sampled only where a pixel
// spans 2^1.2, about 2.3, texels. The art is drawn at about 2, and a little more where the window is smaller than the
// canvas, so most of it samples the largest level alone.
//
// How near a level's edge a triangle counts as sampling both levels, for the renderer's own rounding.
constexpr float kLevelMargin = 0.03f;

// The level that the shader samples at a level of detail.
int LevelAt(float detail) {
    return std::max(static_cast<int>(std::floor(detail + 0.5f)), 0);
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void FillBuffer(GLenum target, const std::vector<T>& items) {
    glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

void Scissor(const Rect& pixels) {
    const Vec2i low(pixels.min);
    const Vec2i size = Vec2i(pixels.max) - low;
    glScissor(low.x, low.y, size.x, size.y);
}

// The levels that a triangle of a batch samples, as the shader would choose them: by how many texels a pixel spans
// along either axis of the screen. None for a triangle that covers no pixels.
std::optional<GpuTextures::Levels> LevelsSampled(const DrawList& list, const DrawList::Batch& batch, size_t index) {
    const Vertex& a = list.vertices[list.indices[index]];
    const Vertex& b = list.vertices[list.indices[index + 1]];
    const Vertex& c = list.vertices[list.indices[index + 2]];
    const glm::mat2 onScreen(b.position - a.position, c.position - a.position);
    if (std::abs(glm::determinant(onScreen)) < 1e-6f) return std::nullopt;
    const Vec2 texels(batch.texture->Size());
    const glm::mat2 inTexture((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
    const glm::mat2 texelsPerPixel = inTexture * glm::inverse(onScreen);
    const float most = std::max(glm::length(texelsPerPixel[0]), glm::length(texelsPerPixel[1]));
    const float detail = std::log2(most) + Shader::kSharperMipmaps;
    return GpuTextures::Levels{LevelAt(detail - kLevelMargin), LevelAt(detail + kLevelMargin)};
}

// From this many, the triangles of a batch that reach into a part of its area are drawn alone.
constexpr uint32_t kManyIndices = 3 * 256;

// The colour of a batch that covers the whole area in one opaque colour, drawn plainly: a rectangle of two triangles
// that meet along its diagonal.
std::optional<Color32> CoverOf(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex,
                               const Rect& area) {
    constexpr uint32_t kRectangleIndices = 6;
    if (batch.indexCount != kRectangleIndices || batch.texture != Texture::White() ||
        batch.material.kind != Material::Kind::Plain || batch.stencil != DrawList::kNoStencil ||
        batch.Touched().Intersection(area) != area) {
        return std::nullopt;
    }
    const std::span<const uint32_t> corners = std::span(list.indices).subspan(firstIndex, kRectangleIndices);
    const Rect bounds = batch.bounds;
    if (bounds.Intersection(area) != area) return std::nullopt;
    const Color32 color = list.vertices[corners[0]].color;
    int used[2] = {0, 0};  // each triangle's corners, a bit each: 1 to the right, 2 at the top
    for (size_t i = 0; i < kRectangleIndices; ++i) {
        const Vertex& vertex = list.vertices[corners[i]];
        const bool right = vertex.position.x == bounds.max.x;
        const bool top = vertex.position.y == bounds.max.y;
        if (vertex.color != color || (!right && vertex.position.x != bounds.min.x) ||
            (!top && vertex.position.y != bounds.min.y)) {
            return std::nullopt;
        }
        used[i / 3] |= 1 << ((right ? 1 : 0) + (top ? 2 : 0));
    }
    // Each triangle leaves out one corner, and the two leave out opposite ones.
    constexpr int kAllCorners = 0b1111;
    const int leftOut = (kAllCorners & ~used[0]) | (kAllCorners & ~used[1]);
    if (color.a != 255 || (leftOut != 0b1001 && leftOut != 0b0110)) return std::nullopt;
    return color;
}

void Unpremultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
}

}  // namespace

Gpu::Gpu() {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenBuffers(1, &partIndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &partIndexBuffer);
    glDeleteFramebuffers(1, &kept.framebuffer);
    glDeleteRenderbuffers(1, &kept.target);
}

// A window that shows parts of its back buffer is swapped only when its size changes, so its back buffer still holds
// the picture drawn last: the changed areas are drawn there again, and nothing else is drawn or copied. A window's back
// buffer holds nothing once it is swapped: where little has changed, the picture is kept in a framebuffer of its own,
// drawn again there where it changed, and copied into the window whole. Where much has, the window is drawn whole, as
// is the kept picture when next it is needed.
bool Gpu::Draw(const DrawList& list, std::span<const Rect> changed, bool partsShown) {
    const Rect whole{Vec2(0), Vec2(list.size)};
    float area = 0;
    for (const Rect& each : changed) area += each.Size().x * each.Size().y;
    const bool most = area > kMostPartsShare * whole.Size().x * whole.Size().y;
    if (partsShown || most) {
        const bool inParts = partsShown && !most;
        Paint(list, inParts ? changed : std::span(&whole, 1));
        kept.current = false;
        return inParts;
    }
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    const bool stale = !kept.current || kept.size != list.size;
    Keep(list.size);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    Paint(list, stale ? std::span(&whole, 1) : changed);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(window));
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, list.size.x, list.size.y, 0, 0, list.size.x, list.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    kept.current = true;
    return false;
}

void Gpu::Keep(Vec2i size) {
    if (kept.size == size) return;
    if (!kept.framebuffer) {
        glGenRenderbuffers(1, &kept.target);
        glGenFramebuffers(1, &kept.framebuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, kept.target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, kept.target);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    kept.size = size;
}

// Draws the list's pixels in some areas of the bound framebuffer, and leaves the rest as it was.
void Gpu::Paint(const DrawList& list, std::span<const Rect> areas) {
    glViewport(0, 0, list.size.x, list.size.y);
    glEnable(GL_SCISSOR_TEST);
    FillBuffer(GL_ARRAY_BUFFER, list.vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.hidden != batch.Touched()) textures.WillDraw(batch.texture);
    }
    for (const DrawList::Stencil& stencil : list.stencils) textures.WillDraw(stencil.texture);
    inUse = {};
    std::optional<Color> clearColor;
    for (const Rect& area : areas) {
        Scissor(area);
        // What lies under the last batch that covers the area in one opaque colour is not seen: the area is cleared in
        // that colour instead, which the software renderer does much more quickly than it shades the batch.
        Color cleared = list.background * list.background.a;
        cleared.a = list.background.a;
        size_t from = 0;
        size_t fromIndex = 0;
        size_t firstIndex = 0;
        for (size_t i = 0; i < list.batches.size(); ++i) {
            const DrawList::Batch& batch = list.batches[i];
            if (const std::optional<Color32> cover = CoverOf(list, batch, firstIndex, area)) {
                cleared = cover->ToColor();
                from = i + 1;
                fromIndex = firstIndex + batch.indexCount;
            }
            firstIndex += batch.indexCount;
        }
        if (cleared != clearColor) glClearColor(cleared.r, cleared.g, cleared.b, cleared.a);
        clearColor = cleared;
        glClear(GL_COLOR_BUFFER_BIT);
        firstIndex = fromIndex;
        for (const DrawList::Batch& batch : std::span(list.batches).subspan(from)) {
            DrawBatch(list, batch, firstIndex, area);
            firstIndex += batch.indexCount;
        }
    }
    textures.Sweep();
}

// Inside the area, leaves out its hidden part, and masks only where its stencil does not let everything through.
void Gpu::DrawBatch(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex, const Rect& area) {
    const Rect whole = batch.Touched();
    const Rect touched = whole.Intersection(area);
    if (touched.Empty() || batch.hidden.Intersection(touched) == touched) return;
    const bool masked = batch.stencil != DrawList::kNoStencil;
    std::optional<bool> sharpened;  // whether the shader chooses between the picture's levels, once that is bound
    const auto draw = [&](const Rect& pixels, bool withMask) {
        if (pixels.Empty()) return;
        if (!sharpened) {
            sharpened = textures.Bind(batch.texture, 0, [&] { return LevelsOfBatch(list, batch, firstIndex); });
        }
        Scissor(pixels);
        const bool inPart = pixels != whole && batch.indexCount >= kManyIndices;
        if (!*sharpened && !inPart) {
            UseShader(list, batch, withMask, false);
            return glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                                  BufferOffset(firstIndex * sizeof(uint32_t)));
        }
        DrawRuns(list, batch, firstIndex, inPart ? std::optional(pixels) : std::nullopt, *sharpened, withMask);
    };
    ForEachPartAround(touched, batch.hidden, [&](const Rect& part) {
        if (!masked) return draw(part, false);
        const Rect through = list.stencils[batch.stencil].opaque;
        draw(part.Intersection(through), false);
        ForEachPartAround(part, through, [&](const Rect& rest) { draw(rest, true); });
    });
}

// Keeps the levels of each triangle, for DrawRuns: Bind asks for them whenever it can tell that they differ.
GpuTextures::Levels Gpu::LevelsOfBatch(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex) {
    triangleLevels.clear();
    std::optional<GpuTextures::Levels> all;
    for (size_t index = firstIndex; index + 2 < firstIndex + batch.indexCount; index += 3) {
        const std::optional<GpuTextures::Levels> levels = LevelsSampled(list, batch, index);
        triangleLevels.push_back(levels);
        if (!levels) continue;
        all = all ? GpuTextures::Levels{std::min(all->lowest, levels->lowest), std::max(all->highest, levels->highest)}
                  : *levels;
    }
    return all.value_or(GpuTextures::Levels{});
}

// The software renderer shades every vertex of a draw, even where the scissor test then drops its triangles: inside a
// part of a batch's area, only the triangles that reach into it are drawn. Where the batch samples several levels of
// its picture, each run of triangles that samples the same is drawn apart, with sampling held to the one level where
// it samples one, which the software renderer draws much more quickly than a choice of level pixel by pixel. The large
// background of a sheet then does not pay for its small sprites, nor a figure's body for its eyes.
void Gpu::DrawRuns(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex, std::optional<Rect> part,
                   bool levelsDiffer, bool masked) {
    struct Run {
        GpuTextures::Levels levels;
        size_t first = 0;  // in the element buffer drawn from
        size_t count = 0;
    };
    std::vector<Run> runs;
    partIndices.clear();
    for (size_t first = firstIndex; first + 3 <= firstIndex + batch.indexCount; first += 3) {
        const std::span<const uint32_t> corners = std::span(list.indices).subspan(first, 3);
        if (part) {
            Rect bounds{list.vertices[corners[0]].position, list.vertices[corners[0]].position};
            for (const uint32_t corner : corners)
                bounds = bounds.Union({list.vertices[corner].position, list.vertices[corner].position});
            if (!bounds.Overlaps(*part)) continue;
        }
        // A triangle that covers no pixels goes with the run before it.
        const std::optional<GpuTextures::Levels> levels =
            levelsDiffer ? triangleLevels[(first - firstIndex) / 3] : GpuTextures::Levels{};
        const size_t at = part ? partIndices.size() : first;
        if (part) partIndices.insert(partIndices.end(), corners.begin(), corners.end());
        if (!runs.empty() && (!levels || runs.back().levels == *levels)) {
            runs.back().count += 3;
        } else {
            runs.push_back({levels.value_or(GpuTextures::Levels{}), at, 3});
        }
    }
    if (runs.empty()) return;
    if (part) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, partIndexBuffer);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, partIndices);
    }
    for (const Run& run : runs) {
        const bool chosen = levelsDiffer && textures.Hold(batch.texture, 0, run.levels);
        UseShader(list, batch, masked, chosen);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                       BufferOffset(run.first * sizeof(uint32_t)));
    }
    if (part) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

Bitmap Gpu::DrawOffscreen(const DrawList& list) {
    GLuint target = 0;
    GLuint framebuffer = 0;
    glGenRenderbuffers(1, &target);
    glBindRenderbuffer(GL_RENDERBUFFER, target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, list.size.x, list.size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);

    const Rect whole{Vec2(0), Vec2(list.size)};
    Paint(list, std::span(&whole, 1));
    Bitmap bitmap(list.size.x, list.size.y);
    glReadPixels(0, 0, list.size.x, list.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    Unpremultiply(bitmap);

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &target);
    return bitmap;
}

// Read from the kept picture where the window shows it. What lies under the canvas is opaque, whatever the window
// keeps of its alpha.
//
// The software renderer waits for a frame's drawing before a read only from the framebuffer that it draws into, which
// by now is the window's again: read at once, the kept picture can still show some of the frame before in the parts
// drawn again.
Bitmap Gpu::ReadWindow(const Rect& pixels) {
    const Vec2i corner(pixels.min);
    const Vec2i size = Vec2i(pixels.max) - corner;
    Bitmap picture(size.x, size.y);
    GLint window = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &window);
    if (kept.current) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
        glFinish();
    }
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(window));
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

bool Gpu::Prepare(const TexturePtr& texture, bool drawnSmall) {
    return textures.Prepare(texture, drawnSmall);
}

void Gpu::UseShader(const DrawList& list, const DrawList::Batch& batch, bool masked, bool sharpened) {
    const bool textured = batch.texture != Texture::White();
    const ShaderUse use{batch.material, masked ? batch.stencil : DrawList::kNoStencil, sharpened, textured};
    if (use == inUse) return;
    inUse = use;
    const DrawList::Stencil* stencil = masked ? &list.stencils[batch.stencil] : nullptr;
    const Shader::Variant variant{batch.material.kind, masked, sharpened, textured};
    const Shader& shader = shaders.try_emplace(variant, variant).first->second;
    shader.Use(list.size, batch.material, stencil);
    if (stencil) textures.Bind(stencil->texture, 1, [] { return GpuTextures::Levels{}; });  // read at its largest level
}
