// Where tables and stages come from: the client reads through the asset library, the servers and the packer a folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"

// The bytes of the asset at a path such as "data/data_yarn"; none when there is no such asset.
using AssetReader = std::function<std::optional<Bytes>(const std::string& path)>;

// Reads a folder of packed resources.
AssetReader FolderReader(std::filesystem::path folder);
