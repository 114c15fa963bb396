// The OpenGL side of textures: uploads them when they are drawn, and frees what is no longer used.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/graphics/Texture.h"
#include "engine/time/Job.h"

class GpuTextures {
public:
    // Beyond this much, what has been drawn longest ago is let go first, however recently: the software renderer
    // keeps every texture in the process's own memory. It holds the world map's sheets and a large panel's over them,
    // so that closing the panel seldom uploads the map's again; a frame that draws more keeps what it draws. A blank
    // texture, which could not be uploaded again, is never let go while it lives.
    static constexpr size_t kKeptBytes = 96 << 20;

    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    ~GpuTextures();

    static constexpr int kDeepestLevel = 2;  // any deeper, and the sprites of a sheet would run into each other

    // Of a texture, by what is about to be drawn with it. A level beyond the deepest stands for the deepest.
    struct Levels {
        int lowest = 0;
        int highest = 0;

        bool operator==(const Levels&) const = default;
    };

    // Each texture that a frame draws, before the first is bound, so that none is let go to make room for another.
    void WillDraw(const TexturePtr& texture);
    // To a texture unit. `levels` tells which levels what is about to be drawn samples; the smaller levels of a
    // texture that stays smooth when drawn very small are made once something needs them. Tells whether the shader
    // must choose between levels: where all samples come from one, it is chosen here, which the software renderer
    // draws more quickly.
    bool Bind(const TexturePtr& texture, int unit, const std::function<Levels()>& levels);
    // For a part of what is drawn with the texture just bound to the unit, which samples fewer of its levels: tells,
    // as Bind does, whether the shader must choose between them.
    bool Hold(const TexturePtr& texture, int unit, Levels levels);
    // Readies a texture for a later draw, a step a call: one whose pixels are fetched has them fetched and its levels
    // made on a worker, and then one level uploaded in each call after that, since the software renderer takes a few
    // milliseconds to make room for a large sheet's. One that is drawn at its own size or larger gets its largest level
    // alone, as its first draw would give it. True once it is uploaded as it stands.
    bool Prepare(const TexturePtr& texture, bool drawnSmall = true);
    // Once after each frame is drawn, so that what it drew is kept; it also gives the units back their textures' own
    // sampling.
    void Sweep();
    // Of those given, lets go of the textures that this frame has not drawn, nor readied a step further.
    void LetGoOfUndrawn(std::span<const TexturePtr> textures);

    static uint64_t UploadCount();  // whole textures and changed areas, since the start, for statistics

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned name = 0;
        Vec2i size{0};
        int64_t lastUse = 0;
        bool smallLevels = false;
        size_t bytes = 0;
        std::optional<Job<std::vector<Bitmap>>> ahead;  // the levels being made for Prepare
        std::vector<Bitmap> levelsAhead;                // those made, with the first `levelsUploaded` uploaded
        size_t levelsUploaded = 0;
    };

    Entry& Named(const TexturePtr& texture);
    bool Sample(const Entry& entry, bool repeats, int unit, Levels levels);  // with the unit active
    static void Upload(Entry& entry, Texture& texture, bool withSmallLevels);
    static void UploadInBands(const Texture& texture, int deepestLevel);
    static void HandOverBlocks(Texture& texture);  // the blank texture's, to the one bound
    static void SetSampling(const Texture& texture, int deepestLevel);
    static size_t Bytes(const Entry& entry);
    void MakeRoom(Entry& uploaded);
    static bool IsKept(const Entry& entry);  // never let go while its texture lives
    void LetGo(const Entry& entry);
    unsigned OneLevel(int level, bool repeats);  // a sampler

    std::unordered_map<const Texture*, Entry> entries;
    std::array<std::array<unsigned, 2>, kDeepestLevel + 1> oneLevel{};  // by level and whether it repeats
    std::bitset<2> samplingUnits;                                       // that have a sampler of their own bound
    size_t held = 0;                                                    // bytes
};
