// The OpenGL side of textures: uploads them when they are drawn, and frees what is no longer used.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/graphics/Texture.h"

class GpuTextures {
public:
    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    ~GpuTextures();

    // To the active texture unit. `drawnSmall` tells whether what is about to be drawn needs the smaller levels of a
    // texture that stays smooth when drawn very small; it is asked only while they are missing.
    void Bind(const TexturePtr& texture, const std::function<bool()>& drawnSmall);
    // Once after each frame is drawn, so that what it drew is kept.
    void Sweep();

    static uint64_t UploadCount();  // whole textures and changed areas, since the start, for statistics

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned name = 0;
        Vec2i size{0};
        int64_t lastUse = 0;
        bool smallLevels = false;
    };

    static void Upload(Texture& texture, bool withSmallLevels);

    std::unordered_map<const Texture*, Entry> entries;
};
