/*
 * Locates the package from the running program's own path, once, and resolves asset paths below
 * its resources folder.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

const fs::path& Resources::PackageFolder() {
    static const fs::path folder = [] {
        // Does not depend on the working directory. A program in /usr/bin with no resources beside
        // it gets /usr/share/games/tasselkin.
        const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = beside.parent_path() / "share/games/tasselkin";
        return fs::exists(beside / "resources") ? beside : installed;
    }();
    return folder;
}

bool Resources::Exists(std::string_view path) {
    std::error_code ignored;
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    return fs::is_regular_file(Folder() / path, ignored);
}

std::optional<Bytes> Resources::Read(std::string_view path) {
    if (!Exists(path)) return std::nullopt;
    const fs::path file = Folder() / path;
    Bytes bytes(fs::file_size(file));
    std::ifstream stream(file, std::ios::binary);
    // A read that ends short fails the stream, so a partial file is never returned.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code missing;
    // A folder that does not exist gives an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, missing)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(Folder()));
    }
    // Directories are walked in no fixed order.
    std::sort(paths.begin(), paths.end());
    return paths;
}
