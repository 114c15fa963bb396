// What the screens and the servers take for granted about the tables, each alone and across them.
#pragma once

#include <filesystem>

struct GameTables;

namespace pack {

// Throws ContentError, naming the source file in `folder` and the entry at fault.
void CheckTables(const GameTables& tables, const std::filesystem::path& folder);

}  // namespace pack
