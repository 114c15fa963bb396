/*
 * Draws with Cairo onto an ARGB32 image surface and copies the result into a Bitmap. On the way
 * out the rows are turned over, as Cairo's first row is the top one, and the premultiplied colour
 * is made straight.
 */
#include "engine/graphics/CairoCanvas.h"

#include <cairo.h>

namespace {

// Rounds to the nearest: a channel of 64 under alpha 128 gives (64 * 255 + 64) / 128 = 128. Clear
// pixels leave early, as there is nothing to divide by.
Color32 FromPremultipliedArgb(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(((argb >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

CairoCanvas::CairoCanvas(Vec2i size) : context(nullptr, cairo_destroy) {
    // The context holds the surface for itself.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy);
    context.reset(cairo_create(surface.get()));
}

void CairoCanvas::SetColor(Color32 color) const {
    const Color c = color.ToColor();
    cairo_set_source_rgba(context.get(), c.r, c.g, c.b, c.a);
}

Bitmap CairoCanvas::ToBitmap() const {
    cairo_surface_t* surface = cairo_get_target(context.get());
    // Cairo may hold drawing back, so it must be flushed before the bytes are read directly.
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows are stepped by the stride, which may be longer than the pixels in them.
    for (int y = bitmap.Height() - 1; y >= 0; --y, row += cairo_image_surface_get_stride(surface)) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(row);
        for (int x = 0; x < bitmap.Width(); ++x) bitmap.At(x, y) = FromPremultipliedArgb(pixels[x]);
    }
    return bitmap;
}
