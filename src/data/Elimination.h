// Solves a stage as a careful player would, to tell whether it can be done without guessing.
#pragma once

#include <optional>

#include "data/FrameData.h"

// Lists the routes of the right length between each line's ends. A cell on all of one line's routes, or within reach of
// one line only, is that line's, which rules out other routes. Returns a line that keeps several when nothing more
// follows. The picture must be well-formed.
std::optional<int> FindAmbiguousLine(const FrameData& picture);
