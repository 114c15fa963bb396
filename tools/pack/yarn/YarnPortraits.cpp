/*
 * Flattens the figure of the yarn template into a list of sprites with absolute centres, once, and
 * paints that list for each look into icons. Layers are painted in the template's order, with the
 * look's values in place of the names in braces.
 */
#include "tools/pack/yarn/YarnPortraits.h"

#include <pugixml.hpp>

#include "tools/pack/PackStep.h"
#include "tools/pack/art/Glyph.h"

namespace pack {
namespace {

constexpr int kIconPixels = 224;
// Both views are square, 146 and 140 units wide, as DrawFigure takes its scale from the width
// alone.
constexpr Rect kIconView{{-77, -14}, {69, 132}};
constexpr Rect kRoundIconView{{-70, 2}, {70, 142}};

}  // namespace

YarnPortraits::YarnPortraits(const std::filesystem::path& content) : artist(content) {
    const std::filesystem::path file = content / "ui/parts/yarn.xml";
    pugi::xml_document document;
    document.load_file(file.c_str());
    // If the file can't be loaded the node is null and has no children, so the check below catches
    // that too.
    CollectLayers(document.select_node("//Node[@name='figure']").node(), Vec2(0));
    if (layers.empty()) throw ContentError(file, "has no figure");
}

// Adds an element before its children, so that they are painted over it. Positions are relative to
// the parent's centre; the figure's own is left out.
void YarnPortraits::CollectLayers(pugi::xml_node parent, Vec2 origin) {
    for (const pugi::xml_node element : parent) {
        const Options place{{"pos", element.attribute("pos").as_string("0")},
                            {"size", element.attribute("size").as_string("0")}};
        const std::vector<float> pos = place.Numbers("pos");
        // A single number stands for both coordinates, which also makes the default "0" work.
        const Vec2 center = origin + Vec2(pos.front(), pos.back());
        if (const pugi::xml_attribute sprite = element.attribute("sprite")) {
            const bool tinted = !element.attribute("color").empty();
            layers.push_back({sprite.value(), tinted, center, std::ranges::max(place.Numbers("size"))});
        }
        CollectLayers(element, center);
    }
}

Bitmap YarnPortraits::DrawLayer(const Layer& layer, const YarnLook& look, int pixels) {
    // Comes before the lookup, which would give the topping's place in a sheet instead of a
    // drawing.
    if (layer.sprite == "{topping}") return DrawGlyph(look.glyph, pixels);

    const bool isParameter = layer.sprite.starts_with('{');
    const std::string path =
        isParameter ? look.RigParameters().at(layer.sprite.substr(1, layer.sprite.size() - 2)) : layer.sprite;
    // Kept untinted, by path and size, so that looks of different colours share a drawing.
    Bitmap& plain = drawn[{path, pixels}];
    if (plain.Empty()) plain = artist.DrawSvgFile(path, {{"size", std::to_string(pixels)}, {"scale", "1"}}).bitmap;

    // Tinting a copy leaves the kept drawing plain.
    Bitmap bitmap = plain;
    if (layer.tinted) bitmap.Tint(Color::Parse(look.color).value());
    return bitmap;
}

void YarnPortraits::DrawFigure(Bitmap& canvas, const YarnLook& look, const Rect& view) {
    const float pixelsPerUnit = canvas.Width() / view.Width();
    for (const Layer& layer : layers) {
        const Bitmap bitmap = DrawLayer(layer, look, RoundToInt(layer.longerSide * pixelsPerUnit));
        // From the centre to the top left corner: in kIconView the centre (-4, 59) lands on pixel
        // 112, so a bitmap of 100 by 100 starts at 62.
        const Vec2 corner = (layer.center - view.min) * pixelsPerUnit - Vec2(bitmap.Size()) / 2.f;
        canvas.Blend(bitmap, RoundToInt(corner.x), RoundToInt(corner.y));
    }
}

Picture YarnPortraits::Topping(const YarnLook& look) {
    Picture topping = artist.DrawEmoji(look.glyph);
    topping.name = look.Name();
    return topping;
}

Picture YarnPortraits::Icon(const YarnLook& look) {
    Picture icon{look.Name(), Bitmap(kIconPixels, kIconPixels)};
    DrawFigure(icon.bitmap, look, kIconView);
    return icon;
}

Picture YarnPortraits::RoundIcon(const YarnLook& look) {
    const Bitmap disc = artist.DrawSvgFile("yarn/_disc", {{"color", look.color}}).bitmap;
    Picture icon{look.Name(), disc};
    DrawFigure(icon.bitmap, look, kRoundIconView);
    // Cuts the figure off at the disc's edge by restoring the disc's alpha. The rim has to follow,
    // or it would be cut as well.
    for (size_t i = 0; i < disc.Pixels().size(); ++i) icon.bitmap.Pixels()[i].a = disc.Pixels()[i].a;
    icon.bitmap.Blend(artist.DrawSvgFile("yarn/_rim").bitmap, 0, 0);
    return icon;
}

}  // namespace pack
