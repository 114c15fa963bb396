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
    // Sprites that a screen draws together share a group from 1 up, laid first from the top of the sheet in that order,
    // and on pages that no other group's sprites share (SpriteSheet); 0 is no group, laid after.
    int group = 0;
};

}  // namespace pack
