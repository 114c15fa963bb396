// The named colours of the templates, for use in art, and the shades of any colour.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace pack {

class Palette {
public:
    explicit Palette(const std::filesystem::path& content);

    // "coral" or "#rrggbb", followed by any number of ".dark", ".deep", ".light" and ".pale".
    std::optional<Color> Find(std::string_view text) const;

private:
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace pack
