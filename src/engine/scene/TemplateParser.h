// Reads template files into blueprints. What it has read stays for the whole run.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Blueprint.h"

class TemplateParser {
public:
    static std::string FileOf(std::string_view path) { return "ui/" + std::string(path) + ".xml"; }

    static std::shared_ptr<const Blueprint> FromFile(std::string_view path);
    static std::shared_ptr<const Blueprint> FromText(std::string_view xml);
    static std::optional<Color> NamedColor(std::string_view name);
};
