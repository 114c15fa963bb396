// The built-in assets: read-only files that the packer has put beside the program. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"

class Resources {
public:
    // The folder that holds resources/ and cdn/.
    static const std::filesystem::path& PackageFolder();
    static std::filesystem::path Folder() { return PackageFolder() / "resources"; }

    // Paths are relative to Folder() and include the file's extension, if it has one.
    static bool Exists(std::string_view path);
    static std::optional<Bytes> Read(std::string_view path);

    // The paths of the files below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};
