// A picture to draw with. The renderer uploads it when it is first drawn, and again the part that has changed since.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/graphics/Bitmap.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    static TexturePtr Create(Bitmap bitmap, Filter filter = Filter::Smooth);
    // One whose pixels are fetched only while they are needed, and which stays smooth when drawn very small.
    static TexturePtr Deferred(Vec2i size, std::function<Bitmap()> fetch);
    static const TexturePtr& White();

    bool repeats = false;  // beyond 0..1, instead of stretching its edge; set it before the first draw

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2i Size() const { return size; }
    Rect UvOf(PixelRect area) const;

    const Bitmap& Pixels();             // fetched, if need be, and kept from then on
    Bitmap Copy(PixelRect area) const;  // without keeping what had to be fetched for it
    void Write(int x, int y, const Bitmap& block);
    void SetPixel(int x, int y, Color32 color);
    void Replace(Bitmap newPixels);  // of any size

    uint64_t Version() const { return version; }

private:
    friend class GpuTextures;

    Texture() = default;
    void MarkChanged(PixelRect area);

    Vec2i size{0};
    Filter filter = Filter::Smooth;
    std::function<Bitmap()> fetch;
    Bitmap bitmap;
    std::optional<PixelRect> changed;
    uint64_t version = 0;
};
