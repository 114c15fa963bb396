// A picture to draw with. The renderer uploads it when it is first drawn, and again the part that has changed since.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Bitmap.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    // Rows of a picture, from the top and as wide as the picture. Every band but the last has a multiple of
    // kBandRows rows, so that each halves into whole rows for every smaller level.
    using BandSink = std::function<void(const Bitmap& band)>;
    using Bands = std::function<void(const BandSink& sink)>;
    static constexpr int kBandRows = 64;

    static TexturePtr Create(Bitmap bitmap, Filter filter = Filter::Smooth);
    // One whose pixels are fetched only while they are needed, and which stays smooth when drawn very small.
    static TexturePtr Deferred(Vec2i size, std::function<Bitmap()> fetch);
    // The same, fetched a band at a time, so that uploading it never holds the whole picture.
    static TexturePtr Deferred(Vec2i size, Bands fetch);
    // A clear one that is written in blocks and read by the renderer alone, such as an atlas: no copy of its pixels is
    // kept here. Each block waits for the next draw, which hands it over; the renderer keeps the texture for as long
    // as it lives, since it could not be uploaded again.
    static TexturePtr Blank(Vec2i size, Filter filter = Filter::Smooth);
    static const TexturePtr& White();

    bool repeats = false;  // beyond 0..1, instead of stretching its edge; set it before the first draw

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2i Size() const { return size; }
    Rect UvOf(PixelRect area) const;

    // Fetched, if need be, and kept from then on. Of a blank texture, only before it is first drawn.
    const Bitmap& Pixels();
    Bitmap Copy(PixelRect area) const;  // without keeping what had to be fetched for it; as Pixels of a blank one
    void Write(int x, int y, const Bitmap& block);
    void SetPixel(int x, int y, Color32 color);
    void Replace(Bitmap newPixels);  // of any size

    uint64_t Version() const { return version; }

private:
    friend class GpuTextures;

    Texture() = default;
    struct Block {
        Vec2i corner;
        Bitmap pixels;
    };

    void MarkChanged(PixelRect area);
    void WriteBlock(int x, int y, const Bitmap& block);
    static Bitmap Fetched(const Bands& fetch, Vec2i size, int firstRow, int rows);

    Vec2i size{0};
    Filter filter = Filter::Smooth;
    Bands fetch;
    Bitmap bitmap;
    bool blank = false;         // made so: its pixels are the renderer's, and the blocks not yet handed over
    bool handedOver = false;    // drawn, and so uploaded
    std::vector<Block> blocks;  // in the order written
    std::optional<PixelRect> changed;
    uint64_t version = 0;
};
