#include "engine/graphics/gpu/GpuTextures.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/time/Time.h"

namespace {

// Counted in the engine's frames, drawn or not, since a window draws only when its picture changes.
constexpr int64_t kIdleFramesBeforeFreeing = 600;

uint64_t uploadCount = 0;

Bitmap Premultiplied(Bitmap bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

// Quicker than the driver's own, where that has to compile a shader first. A side of odd length repeats its last
// pixel; the rows are walked directly, since a large sheet has millions of pixels.
Bitmap Halved(const Bitmap& premultiplied) {
    const int width = premultiplied.Width();
    const int height = premultiplied.Height();
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    if (premultiplied.Empty()) return half;
    const auto average = [](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        return static_cast<uint8_t>((a + b + c + d + 2) / 4);
    };
    for (int y = 0; y < half.Height(); ++y) {
        const Color32* top = &premultiplied.At(0, std::min(2 * y, height - 1));
        const Color32* bottom = &premultiplied.At(0, std::min(2 * y + 1, height - 1));
        Color32* out = &half.At(0, y);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = std::min(2 * x, width - 1);
            const int right = std::min(2 * x + 1, width - 1);
            const Color32 a = top[left], b = top[right], c = bottom[left], d = bottom[right];
            out[x] = {average(a.r, b.r, c.r, d.r), average(a.g, b.g, c.g, d.g), average(a.b, b.b, c.b, d.b),
                      average(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

void WriteLevel(int level, int firstRow, const Bitmap& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels().data());
}

// The room made for a texture holds no pixels of its own.
void WriteClear(Vec2i size) {
    const Bitmap band(size.x, std::min(size.y, Texture::kBandRows));
    for (int row = 0; row < size.y; row += band.Height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, size.x, std::min(band.Height(), size.y - row), GL_RGBA,
                        GL_UNSIGNED_BYTE, band.Pixels().data());
    }
}

// Levels given one by one are first kept apart, and the software renderer then makes room for all of them together
// and copies them in when the texture is first drawn: nearly twice the texture's memory for a moment, and some of it
// kept. Room made at once for the levels to come is written in place. A picture too small to halve that often gets the
// levels that halving leaves it.
int RoomForLevels(Vec2i size, int deepestWanted) {
    int deepest = 0;
    while (deepest < deepestWanted && std::max(size.x, size.y) >> (deepest + 1) > 0) ++deepest;
    glTexStorage2D(GL_TEXTURE_2D, deepest + 1, GL_RGBA8, size.x, size.y);
    return deepest;
}

// Premultiplied, and then halved for each smaller level.
std::vector<Bitmap> MipLevels(Bitmap straight, int deepestLevel) {
    std::vector<Bitmap> levels;
    levels.push_back(Premultiplied(std::move(straight)));
    while (std::ssize(levels) <= deepestLevel) levels.push_back(Halved(levels.back()));
    return levels;
}

}  // namespace

GpuTextures::~GpuTextures() {
    for (const auto& [texture, entry] : entries) glDeleteTextures(1, &entry.name);
    for (auto& samplers : oneLevel) glDeleteSamplers(static_cast<GLsizei>(samplers.size()), samplers.data());
}

void GpuTextures::WillDraw(const TexturePtr& texture) {
    if (const auto found = entries.find(texture.get()); found != entries.end()) found->second.lastUse = Time::Frame();
}

bool GpuTextures::Bind(const TexturePtr& texture, int unit, const std::function<Levels()>& levels) {
    std::optional<Levels> sampled;
    const auto levelsSampled = [&] {
        if (!sampled) sampled = levels();
        return *sampled;
    };
    glActiveTexture(GL_TEXTURE0 + unit);
    Entry& entry = Named(texture);
    glBindTexture(GL_TEXTURE_2D, entry.name);

    // A texture that has been written to has lost its fetch, and with it the smooth smaller levels.
    if (entry.size != texture->size) {
        entry.levelsAhead.clear();  // prepared, but drawn first
        entry.size = texture->size;
        entry.smallLevels = texture->fetch && levelsSampled().highest > 0;
        MakeRoom(entry);
        Upload(entry, *texture, entry.smallLevels);
    } else if (const auto area = texture->changed) {
        ++uploadCount;
        if (texture->blank) {
            HandOverBlocks(*texture);
        } else {
            const Bitmap block = Premultiplied(texture->bitmap.Cropped(*area));
            glTexSubImage2D(GL_TEXTURE_2D, 0, area->x, area->y, area->width, area->height, GL_RGBA, GL_UNSIGNED_BYTE,
                            block.Pixels().data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);  // a sheet that is written to has stale mipmaps
    } else if (texture->fetch && !entry.smallLevels && levelsSampled().highest > 0) {
        entry.smallLevels = true;
        MakeRoom(entry);
        Upload(entry, *texture, true);
    }
    texture->changed.reset();

    const bool chosen = Sample(entry, texture->repeats, unit, entry.smallLevels ? levelsSampled() : Levels{});
    glActiveTexture(GL_TEXTURE0);
    return chosen;
}

bool GpuTextures::Hold(const TexturePtr& texture, int unit, Levels levels) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool chosen = Sample(Named(texture), texture->repeats, unit, levels);
    glActiveTexture(GL_TEXTURE0);
    return chosen;
}

bool GpuTextures::Sample(const Entry& entry, bool repeats, int unit, Levels levels) {
    const int lowest = entry.smallLevels ? std::min(levels.lowest, kDeepestLevel) : 0;
    const int highest = entry.smallLevels ? std::min(levels.highest, kDeepestLevel) : 0;
    const bool held = entry.smallLevels && lowest == highest;  // to one level, by a sampler of its own
    glBindSampler(unit, held ? OneLevel(lowest, repeats) : 0);
    samplingUnits.set(unit, held);
    return lowest != highest;
}

// Inflating a large sheet and making its levels take longer than its upload. What is not known to be drawn at full
// size alone gets every level.
bool GpuTextures::Prepare(const TexturePtr& texture, bool drawnSmall) {
    Entry& entry = Named(texture);
    if (entry.size == texture->size && !texture->changed) {
        entry.ahead.reset();  // a draw came first
        entry.levelsAhead.clear();
        return true;
    }
    if (!texture->fetch) {
        entry.levelsAhead.clear();  // written to meanwhile: the call uploads what it holds now
        Bind(texture, 0, [] { return Levels{}; });
        return false;
    }
    if (entry.levelsAhead.empty()) {
        if (!entry.ahead) {
            entry.ahead.emplace([fetch = texture->fetch, size = texture->size, drawnSmall] {
                return MipLevels(Texture::Fetched(fetch, size, 0, size.y), drawnSmall ? kDeepestLevel : 0);
            });
            return false;
        }
        if (!entry.ahead->Done()) return false;
        entry.levelsAhead = entry.ahead->Take();
        entry.levelsUploaded = 0;
        entry.ahead.reset();
    }
    const size_t level = entry.levelsUploaded++;
    if (level == 0) {
        // As a whole upload does: a new texture, with room for the levels made ahead at once.
        glDeleteTextures(1, &entry.name);
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        entry.levelsAhead.resize(RoomForLevels(texture->size, static_cast<int>(entry.levelsAhead.size()) - 1) + 1);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.name);
    }
    WriteLevel(static_cast<int>(level), 0, entry.levelsAhead[level]);
    if (entry.levelsUploaded < entry.levelsAhead.size()) return false;
    entry.size = texture->size;
    entry.smallLevels = level > 0;
    MakeRoom(entry);
    SetSampling(*texture, static_cast<int>(level));
    entry.levelsAhead.clear();
    texture->changed.reset();
    return false;
}

GpuTextures::Entry& GpuTextures::Named(const TexturePtr& texture) {
    Entry& entry = entries[texture.get()];
    // A texture that has gone may have left its entry, and its address, to this one since the last sweep.
    if (entry.texture.expired()) {
        LetGo(entry);
        entry = {.texture = texture};
        glGenTextures(1, &entry.name);
    }
    entry.lastUse = Time::Frame();
    return entry;
}

// Like a texture's own state, held to one of its levels: only smooth textures have smaller ones.
unsigned GpuTextures::OneLevel(int level, bool repeats) {
    unsigned& sampler = oneLevel[level][repeats];
    if (sampler != 0) return sampler;
    glGenSamplers(1, &sampler);
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, level == 0 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, static_cast<float>(level));
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, static_cast<float>(level));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

uint64_t GpuTextures::UploadCount() {
    return uploadCount;
}

// The smaller levels wait until something is drawn small, since most sheets never are, and the software renderer
// keeps every level in memory. Each replaces the one before, so that only two are held at once. The room made for a
// texture's levels stays as it is made, so each whole upload is a new texture, and the old one goes first.
void GpuTextures::Upload(Entry& entry, Texture& texture, bool withSmallLevels) {
    glDeleteTextures(1, &entry.name);
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    const int deepestLevel = RoomForLevels(texture.size, withSmallLevels ? kDeepestLevel : 0);
    if (texture.blank) {
        WriteClear(texture.size);
        HandOverBlocks(texture);
        texture.handedOver = true;
    } else if (texture.fetch && texture.bitmap.Empty()) {
        UploadInBands(texture, deepestLevel);
    } else {
        Bitmap pixels = Premultiplied(texture.bitmap);
        for (int level = 0; level <= deepestLevel; ++level) {
            if (level > 0) pixels = Halved(pixels);
            WriteLevel(level, 0, pixels);
        }
    }
    SetSampling(texture, deepestLevel);
}

// The renderer keeps its own copy, so a fetched picture is never held whole: each band is premultiplied, written to
// its level and halved for the next. A band of one row halves into none, unless its level is one row high.
void GpuTextures::UploadInBands(const Texture& texture, int deepestLevel) {
    std::vector<Vec2i> sizes{texture.size};
    while (std::ssize(sizes) <= deepestLevel) sizes.push_back(glm::max(sizes.back() / 2, Vec2i(1)));
    std::vector<int> written(sizes.size(), 0);  // rows, by level
    texture.fetch([&](const Bitmap& straight) {
        Bitmap band = Premultiplied(straight);
        for (int level = 0;; ++level) {
            WriteLevel(level, written[level], band);
            written[level] += band.Height();
            const bool halves = band.Height() > 1 || sizes[level].y == 1;
            if (level == deepestLevel || !halves) break;
            band = Halved(band);
        }
    });
}

void GpuTextures::HandOverBlocks(Texture& texture) {
    for (auto& [corner, pixels] : texture.blocks) {
        const Bitmap block = Premultiplied(std::move(pixels));
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, block.Width(), block.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        block.Pixels().data());
    }
    texture.blocks.clear();
}

void GpuTextures::SetSampling(const Texture& texture, int deepestLevel) {
    ++uploadCount;
    const GLint filter = texture.filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, deepestLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, deepestLevel);
}

void GpuTextures::Sweep() {
    for (size_t unit = 0; unit < samplingUnits.size(); ++unit) {
        if (samplingUnits.test(unit)) glBindSampler(unit, 0);
    }
    samplingUnits.reset();
    // What a worker made ahead for a texture that a draw uploaded first is not kept.
    for (auto& [key, entry] : entries) {
        const TexturePtr texture = entry.texture.lock();
        if (entry.ahead && texture && entry.size == texture->size && entry.ahead->Done()) entry.ahead.reset();
    }
    std::erase_if(entries, [&](const auto& pair) {
        const Entry& entry = pair.second;
        const bool unused =
            entry.texture.expired() || (Time::Frame() - entry.lastUse > kIdleFramesBeforeFreeing && !IsKept(entry));
        if (unused) LetGo(entry);
        return unused;
    });
}

void GpuTextures::LetGoOfUndrawn(std::span<const TexturePtr> textures) {
    for (const TexturePtr& texture : textures) {
        const auto found = entries.find(texture.get());
        if (found == entries.end() || found->second.lastUse == Time::Frame() || IsKept(found->second)) continue;
        LetGo(found->second);
        entries.erase(found);
    }
}

// Before the upload, so that a new screen's sheets do not come on top of all that the screens before left. Among
// those drawn equally long ago, the largest goes first.
void GpuTextures::MakeRoom(Entry& uploaded) {
    held -= std::exchange(uploaded.bytes, Bytes(uploaded));
    held += uploaded.bytes;
    if (held <= kKeptBytes) return;
    std::vector<std::pair<const Texture* const, Entry>*> notDrawnNow;
    for (auto& pair : entries) {
        if (pair.second.lastUse < Time::Frame() && !IsKept(pair.second)) notDrawnNow.push_back(&pair);
    }
    std::ranges::sort(notDrawnNow, [](const auto* a, const auto* b) {
        return std::tie(a->second.lastUse, b->second.bytes) < std::tie(b->second.lastUse, a->second.bytes);
    });
    for (auto* pair : notDrawnNow) {
        if (held <= kKeptBytes) break;
        LetGo(pair->second);
        entries.erase(pair->first);
    }
}

// A blank texture's pixels are here alone.
bool GpuTextures::IsKept(const Entry& entry) {
    const TexturePtr texture = entry.texture.lock();
    return texture && texture->handedOver;
}

void GpuTextures::LetGo(const Entry& entry) {
    glDeleteTextures(1, &entry.name);
    held -= entry.bytes;
}

// As the software renderer keeps it: four bytes a texel, and a third more for the smaller levels.
size_t GpuTextures::Bytes(const Entry& entry) {
    const size_t largest = size_t(4) * entry.size.x * entry.size.y;
    return entry.smallLevels ? largest + largest / 3 : largest;
}
