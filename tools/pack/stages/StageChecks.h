// What the game takes for granted about its built-in pictures.
#pragma once

#include <filesystem>
#include <vector>

#include "data/FrameData.h"
#include "tools/pack/stages/StageList.h"

namespace pack {

constexpr int kShortestLine = 3;  // a block needs a cell between the ends

// Throws std::runtime_error with the first demand that the stage of that number fails.
void CheckStage(const StageData& stage, int number);

// These throw ContentError.
void CheckChapter(const StageList& list, const std::vector<StageData>& stages);
void CheckAgainstTables(const std::vector<StageList>& lists, const std::filesystem::path& content);

}  // namespace pack
