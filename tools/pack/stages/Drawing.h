// A stage drawn by hand as a text grid, which also says where each line runs. docs/content.md gives the form.
#pragma once

#include <filesystem>

#include "data/FrameData.h"

namespace pack {

// Cells that lie on no line become fixed. Throws ContentError.
FrameData ReadDrawing(const std::filesystem::path& file);

}  // namespace pack
