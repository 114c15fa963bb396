// The lists in content/stages: one for each chapter and one of the special stages, with a line for each stage.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/WorldTables.h"

namespace pack {

using Names = RecordArray<std::string>;  // by language

struct StageEntry {
    int number = 0;  // the global stage number
    int sourceLine = 0;
    Names names;

    // A glyph and how to reduce and cut it, or a hand-drawn grid: with its own lines, or of that side and colours and
    // cut like a glyph, when the longest line is given.
    std::string glyph;
    int side = 0;
    int colorCount = 0;
    int longestLine = 0;
    std::filesystem::path drawing;

    std::string NameKey() const { return "_stage_name_" + std::to_string(number); }
};

struct StageList {
    std::filesystem::path file;
    World world = World::Speed;
    int chapter = 0;
    bool isSpecial = false;
    Names theme;  // none for the special stages
    std::vector<StageEntry> stages;

    std::string ThemeKey() const;
    std::string IconSheet() const;
};

// Every list there is: each world's chapters up to the first that is missing, then the special stages. Throws
// ContentError for a line that can't be read and for a picture that is used twice.
std::vector<StageList> ReadStageLists(const std::filesystem::path& content);

// What tells a world's tables, sheets and keys from the others': "", "_im" or "_line".
const char* WorldSuffix(World world);

}  // namespace pack
