#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/graphics/JpegOrientation.h"

namespace {

constexpr int kChannels = 4;

// Adds colours up by their alpha, so that clear pixels don't darken their neighbours.
class ColorSum {
public:
    void Add(Color32 pixel, float weight) {
        const Color color = pixel.ToColor();
        sum = sum + color.WithAlpha(1) * (color.a * weight);
        total += weight;
    }
    Color Mean() const { return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / total) : Color::Clear(); }

private:
    Color sum = Color::Clear();
    float total = 0;
};

bool IsPngOrJpeg(ByteView file) {
    return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xFF\xD8");
}

PixelRect Intersection(PixelRect a, PixelRect b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

template <class Visitor>
void ForEachPixel(PixelRect area, Visitor visit) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) visit(x, y);
    }
}

Color MeanOver(const Bitmap& bitmap, const Rect& box) {
    ColorSum sum;
    for (int y = FloorToInt(box.min.y); y < box.max.y; ++y) {
        for (int x = FloorToInt(box.min.x); x < box.max.x; ++x) {
            const Rect covered = box.Intersection({Vec2(x, y), Vec2(x + 1, y + 1)});
            sum.Add(bitmap.AtClamped(x, y), covered.Width() * covered.Height());
        }
    }
    return sum.Mean();
}

// A picture of rows from the top, stored with that orientation, as it is to be seen: each pixel of it takes the one of
// the stored picture that the turn or mirror brings there.
Bitmap Upright(const Bitmap& stored, int orientation) {
    const int w = stored.Width();
    const int h = stored.Height();
    const auto from = [&](int x, int y) -> Vec2i {
        switch (orientation) {
            case 2: return {w - 1 - x, y};
            case 3: return {w - 1 - x, h - 1 - y};
            case 4: return {x, h - 1 - y};
            case 5: return {y, x};
            case 6: return {y, h - 1 - x};
            case 7: return {w - 1 - y, h - 1 - x};
            case 8: return {w - 1 - y, x};
            default: return {x, y};  // as stored
        }
    };
    Bitmap upright = orientation >= 5 ? Bitmap(h, w) : Bitmap(w, h);
    ForEachPixel(upright.Area(), [&](int x, int y) {
        const Vec2i source = from(x, y);
        upright.At(x, y) = stored.At(source.x, source.y);
    });
    return upright;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::Decode(ByteView file, int largestSide) {
    if (file.size() > INT_MAX || !IsPngOrJpeg(file)) return std::nullopt;
    const int length = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(file.data(), length, &width, &height, nullptr)) return std::nullopt;
    if (width > largestSide || height > largestSide) return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(file.data(), length, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.Pixels().size_bytes());
    if (const int orientation = JpegOrientation(file); orientation != 1) bitmap = Upright(bitmap, orientation);
    bitmap.FlipVertically();
    return bitmap;
}

Bytes Bitmap::EncodePng() const {
    Bytes file;
    if (Empty()) return file;
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<Bytes*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    Bitmap topDown = *this;
    topDown.FlipVertically();
    stbi_write_png_to_func(append, &file, width, height, kChannels, topDown.pixels.data(), width * kChannels);
    return file;
}

Color Bitmap::Sample(Vec2 uv) const {
    const Vec2 corner = glm::clamp(uv, 0.f, 1.f) * Vec2(Size()) - 0.5f;
    return MeanOver(*this, {corner, corner + 1.f});
}

void Bitmap::Fill(PixelRect area, Color32 color) {
    ForEachPixel(Intersection(area, Area()), [&](int x, int y) { At(x, y) = color; });
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const PixelRect area = Intersection({x, y, source.width, source.height}, Area());
    if (area.width <= 0) return;
    for (int row = area.y; row < area.y + area.height; ++row) {
        std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
    }
}

void Bitmap::Blend(const Bitmap& source, int x, int y) {
    ForEachPixel(Intersection({x, y, source.width, source.height}, Area()), [&](int column, int row) {
        const Color over = source.At(column - x, row - y).ToColor();
        if (over.a == 0) return;
        const Color under = At(column, row).ToColor();
        const float showing = under.a * (1 - over.a);
        const float alpha = over.a + showing;
        At(column, row) = Color32::From(((over * over.a + under * showing) * (1 / alpha)).WithAlpha(alpha));
    });
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap result(area.width, area.height);
    result.Paste(*this, -area.x, -area.y);
    return result;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight, Filter filter) const {
    Bitmap result(newWidth, newHeight);
    const Vec2 step = Vec2(Size()) / Vec2(newWidth, newHeight);
    const Vec2 reach = glm::max(step, 1.f);
    ForEachPixel(result.Area(), [&](int x, int y) {
        const Vec2 center = (Vec2(x, y) + 0.5f) * step;
        result.At(x, y) = filter == Filter::Point ? AtClamped(FloorToInt(center.x), FloorToInt(center.y))
                                                  : Color32::From(MeanOver(*this, Rect::Around(center, reach)));
    });
    return result;
}

Bitmap Bitmap::Padded(int margin) const {
    Bitmap result(width + 2 * margin, height + 2 * margin);
    ForEachPixel(result.Area(), [&](int x, int y) { result.At(x, y) = AtClamped(x - margin, y - margin); });
    return result;
}

PixelRect Bitmap::VisibleArea() const {
    Vec2i low = Size();
    Vec2i high(0);
    ForEachPixel(Area(), [&](int x, int y) {
        if (At(x, y).a == 0) return;
        low = glm::min(low, Vec2i(x, y));
        high = glm::max(high, Vec2i(x + 1, y + 1));
    });
    return high.x == 0 ? PixelRect() : PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void Bitmap::FlipVertically() {
    if (Empty()) return;
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Bitmap::Tint(Color color) {
    for (Color32& pixel : pixels) pixel = Color32::From(pixel.ToColor() * color);
}
