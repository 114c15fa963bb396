// Lays pictures out on one sheet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "tools/pack/art/Picture.h"

namespace pack {

// The bytes of a sheet whose sprites are in the order given. Throws when they don't fit or a name is used twice.
Bytes MakeSheet(const std::vector<Picture>& pictures);

// Writes it as the built-in sheet of that path, such as "img_icon/ic_stage".
void WriteSheet(const std::filesystem::path& resources, const std::string& sheet, const std::vector<Picture>& pictures);
std::filesystem::path SheetFile(const std::filesystem::path& resources, const std::string& sheet);

}  // namespace pack
