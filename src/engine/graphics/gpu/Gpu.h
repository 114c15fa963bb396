// Runs draw lists in the current OpenGL ES 3 context.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gpu/GpuTextures.h"
#include "engine/graphics/gpu/Shader.h"

class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    ~Gpu();

    // Into the window, where only the changed areas differ from the picture drawn last: those alone are drawn again,
    // unless they are most of the window. A window that shows parts of its back buffer, and has not swapped it
    // since the last frame, must show the changed areas alone where this returns true, and the whole where it returns
    // false.
    bool Draw(const DrawList& list, std::span<const Rect> changed, bool partsShown);
    static constexpr float kMostPartsShare = 0.5f;  // of the window, past which it is drawn whole
    Bitmap DrawOffscreen(const DrawList& list);
    Bitmap ReadWindow(const Rect& pixels);                     // what was last drawn into the window there
    bool Prepare(const TexturePtr& texture, bool drawnSmall);  // see Renderer::Prepare
    void LetGoOfUndrawn(std::span<const TexturePtr> given) { textures.LetGoOfUndrawn(given); }  // see GpuTextures

private:
    struct ShaderUse {
        std::optional<Material> material;
        int stencil = DrawList::kNoStencil;
        bool sharpened = false;
        bool textured = true;

        bool operator==(const ShaderUse&) const = default;
    };

    // A framebuffer of the window's size that keeps the picture, while it is the one last drawn.
    struct KeptPicture {
        Vec2i size{0};
        unsigned target = 0;
        unsigned framebuffer = 0;
        bool current = false;
    };

    void Paint(const DrawList& list, std::span<const Rect> areas);
    void Keep(Vec2i size);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex, const Rect& area);
    GpuTextures::Levels LevelsOfBatch(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex);
    void DrawRuns(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex, std::optional<Rect> part,
                  bool levelsDiffer, bool masked);
    void UseShader(const DrawList& list, const DrawList::Batch& batch, bool masked, bool sharpened);

    GpuTextures textures;
    ShaderUse inUse;  // in this frame
    std::map<Shader::Variant, Shader> shaders;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned partIndexBuffer = 0;  // of the triangles that reach into a part of a batch's area
    std::vector<uint32_t> partIndices;
    std::vector<std::optional<GpuTextures::Levels>> triangleLevels;  // of the batch being drawn, where they differ
    KeptPicture kept;
};
