// A ".sprites" file, each line of which makes one sprite; docs/look.md describes the lines.
#pragma once

#include <string>
#include <vector>

#include "tools/pack/art/Artist.h"

namespace pack {

// The path is below content/art, without its extension.
std::vector<Picture> DrawSpriteList(Artist& artist, const std::string& path, Options shared = {});

}  // namespace pack
