/*
 * Lays a text out with Pango, checks the layout's measurements before anything is drawn, and cuts
 * the drawing to its visible pixels. The second overload starts from that cut picture, so the
 * empty space around a glyph doesn't make it smaller in its square.
 */
#include "tools/pack/art/Glyph.h"

#include <memory>
#include <stdexcept>

#include <pango/pangocairo.h>

#include "engine/graphics/CairoCanvas.h"

namespace pack {
namespace {

constexpr const char* kFont = "Noto Color Emoji 109px";  // the size of the font's bitmaps
constexpr int kCanvasSide = 160;

}  // namespace

Bitmap DrawGlyph(const std::string& glyph) {
    const CairoCanvas canvas{Vec2i(kCanvasSide)};
    const std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(pango_cairo_create_layout(canvas.Context()),
                                                                  g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(kFont);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    PangoAttrList* attributes = pango_attr_list_new();
    // With fallback on, Pango would take a missing glyph from another installed font, and the
    // count of unknown glyphs below would not show it.
    pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), glyph.c_str(), -1);

    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    if (width == 0 || width > kCanvasSide || pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error("\"" + glyph + "\" is not one glyph of the emoji font");
    }
    pango_cairo_show_layout(canvas.Context(), layout.get());
    const Bitmap bitmap = canvas.ToBitmap();
    return bitmap.Cropped(bitmap.VisibleArea());
}

Bitmap DrawGlyph(const std::string& glyph, int side) {
    const Bitmap natural = DrawGlyph(glyph);
    const float scale = static_cast<float>(side) / std::max(natural.Width(), natural.Height());
    // The longer side fills the square and the shorter one keeps at least one pixel: 136 by 68 at
    // side 64 becomes 64 by 32, pasted at (0, 16).
    const Vec2i size = glm::max(Vec2i(glm::round(Vec2(natural.Size()) * scale)), 1);
    Bitmap square(side, side);
    square.Paste(natural.Resized(size.x, size.y), (side - size.x) / 2, (side - size.y) / 2);
    return square;
}

}  // namespace pack
