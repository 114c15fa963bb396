/*
 * Gathers the Color elements of the XML templates into a map and resolves colour texts against it.
 * The constructor itself reads values through Find, so a template colour can build on one that is
 * already in the map, but not on one that comes later.
 */
#include "tools/pack/art/Palette.h"

#include <pugixml.hpp>

#include "engine/core/Math.h"
#include "tools/pack/PackStep.h"

namespace pack {
namespace {

std::optional<Color> Shade(Color color, std::string_view shade) {
    if (shade == "dark") return color * Color{0.8f, 0.78f, 0.78f};
    if (shade == "deep") return color * Color{0.6f, 0.57f, 0.57f};
    if (shade == "light") return Lerp(color, Color::White(), 0.32f);
    if (shade == "pale") return Lerp(color, Color::White(), 0.72f);
    return std::nullopt;
}

}  // namespace

Palette::Palette(const std::filesystem::path& content) {
    for (const auto& file : FilesBelow(content / "ui" / "parts", ".xml")) {
        pugi::xml_document document;
        document.load_file(file.c_str());
        for (const pugi::xml_node element : document.children("Color")) {
            if (const auto color = Find(element.attribute("value").value())) {
                colors[element.attribute("name").value()] = *color;
            }
        }
    }
}

std::optional<Color> Palette::Find(std::string_view text) const {
    // Cutting at the last dot applies shades from left to right: "coral.dark.pale" is the pale
    // shade of "coral.dark". One unknown part makes the whole text unknown.
    if (const size_t dot = text.rfind('.'); dot != std::string_view::npos) {
        const std::optional<Color> base = Find(text.substr(0, dot));
        return base ? Shade(*base, text.substr(dot + 1)) : std::nullopt;
    }
    const auto named = colors.find(text);
    return named != colors.end() ? named->second : Color::Parse(text);
}

}  // namespace pack
