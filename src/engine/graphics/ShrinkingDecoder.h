// A picture's file decoded at a size chosen for its own, as Bitmap::Resized would make it. A PNG of the common form
// (engine/graphics/PngRows.h) that is shrunk is shrunk as its rows are read, and so never held whole, as a camera's
// photo of tens of megabytes of pixels would be. Safe to use on any thread.
#pragma once

#include <functional>
#include <optional>

#include "engine/graphics/Bitmap.h"

// Nothing when the file is damaged, no PNG or JPEG, or has a longer side than allowed.
std::optional<Bitmap> DecodeShrunk(ByteView file, const std::function<Vec2i(Vec2i)>& sizeFor,
                                   int largestSide = Bitmap::kLargestSide);
