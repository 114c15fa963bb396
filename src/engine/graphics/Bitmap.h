// A picture in memory: RGBA bytes with straight alpha, and row 0 at the bottom. Safe to use on any thread.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

// Whole pixels, from the lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class Filter { Smooth, Point };

class Bitmap {
public:
    static constexpr int kLargestSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    // From a PNG or JPEG file's bytes, standing as a camera's JPEG says; nothing when they are damaged or the picture
    // has a longer side than allowed.
    static std::optional<Bitmap> Decode(ByteView file, int largestSide = kLargestSide);
    Bytes EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2i Size() const { return {width, height}; }
    PixelRect Area() const { return {0, 0, width, height}; }
    bool Empty() const { return pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    std::span<Color32> Pixels() { return pixels; }  // row after row
    std::span<const Color32> Pixels() const { return pixels; }
    Color32& At(int x, int y) { return pixels[y * width + x]; }
    const Color32& At(int x, int y) const { return pixels[y * width + x]; }
    Color32 AtClamped(int x, int y) const {
        return Empty() ? Color32() : At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    }

    // The colour at a fraction of the size, blended from the four nearest pixels.
    Color Sample(Vec2 uv) const;

    // What lies outside either picture is left out.
    void Fill(PixelRect area, Color32 color);
    void Paste(const Bitmap& source, int x, int y);  // replaces
    void Blend(const Bitmap& source, int x, int y);  // lays over
    Bitmap Cropped(PixelRect area) const;

    Bitmap Resized(int newWidth, int newHeight, Filter filter = Filter::Smooth) const;
    Bitmap Padded(int margin) const;  // with its outermost pixels repeated all round
    PixelRect VisibleArea() const;    // the smallest that holds every pixel that is not clear
    void FlipVertically();
    void Tint(Color color);

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};
