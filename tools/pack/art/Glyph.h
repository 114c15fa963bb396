// Pictures from the installed colour emoji font.
#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

namespace pack {

// The glyph at the font's own size, cut to what it covers. Throws unless the text is one glyph of the font.
Bitmap DrawGlyph(const std::string& glyph);

// As large as it fits, in the middle of a square.
Bitmap DrawGlyph(const std::string& glyph, int side);

}  // namespace pack
