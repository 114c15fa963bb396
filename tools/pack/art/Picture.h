// A sprite on its way into a sheet.
#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace pack {

constexpr float kArtScale = 2;  // pixels per canvas unit

struct Picture {
    std::string name;
    Bitmap bitmap;
    SpriteShape shape{.pixelsPerUnit = kArtScale};
};

}  // namespace pack
