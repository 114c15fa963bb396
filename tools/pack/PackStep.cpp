/*
 * Keeps the table through which pack steps are found by name, and the folder helpers that the
 * steps share.
 */
#include "tools/pack/PackStep.h"

#include <algorithm>

namespace pack {

namespace fs = std::filesystem;

std::map<std::string, PackStep::Function>& PackStep::All() {
    // Steps register from constructors of globals in several source files, whose order isn't
    // fixed, so the map is made on first use.
    static std::map<std::string, Function> steps;
    return steps;
}

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are walked in no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

void MirrorFolder(const fs::path& from, const fs::path& to) {
    // Clearing first drops files that `from` no longer has.
    fs::remove_all(to);
    fs::create_directories(to);
    if (fs::is_directory(from)) fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace pack
