/*
 * Keeps a table of installed versions in memory that mirrors one small version file per bundle on
 * disk. The table is filled on first use through Table, and Forget makes the next use read the
 * disk again. SavePathList writes the file and then the table, while Remove clears both.
 */
#include "assets/InstalledBundles.h"

#include "assets/AssetNames.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace fs = std::filesystem;

namespace {

fs::path VersionFolder() {
    return Storage::DataFolder() / AssetNames::HashedPath("PatchList");
}

}  // namespace

void InstalledBundles::LoadPathList() {
    if (dicPatchList) return;
    // An empty table also counts as loaded, so a device without bundles does not search the folder
    // on every lookup.
    dicPatchList.emplace();
    const fs::path folder = VersionFolder();
    for (const fs::path& file : Files::Below(folder)) {
        // Reverses VersionFileOf: "a/b.tk" below the folder gives the name "a/b".
        const std::string name = AssetNames::RemoveExtention(file.lexically_relative(folder).generic_string());
        const std::optional<int> version = ParseNumber<int>(Files::ReadText(file).value_or(""));
        // A version file without a readable number gives version 0, so the bundle stays listed but
        // any higher shipped version replaces it.
        if (!version) Log::Warning("version file read Exception");
        // A bundle whose file has gone counts as not installed, so that the next update brings it back.
        if (Files::Exists(FileOf(name))) (*dicPatchList)[name] = {version.value_or(0)};
    }
}

std::map<std::string, PatchInfo>& InstalledBundles::Table() {
    LoadPathList();
    return *dicPatchList;
}

fs::path InstalledBundles::VersionFileOf(const std::string& name) {
    return VersionFolder() / (name + AssetNames::extention);
}

fs::path InstalledBundles::FileOf(const std::string& name) {
    return Storage::DataFolder() / (name + AssetNames::extention);
}

std::set<std::string> InstalledBundles::Names() {
    std::set<std::string> names;
    for (const auto& [name, info] : Table()) names.insert(name);
    return names;
}

std::optional<int> InstalledBundles::VersionOf(const std::string& name) {
    const auto found = Table().find(name);
    if (found == Table().end()) return std::nullopt;
    return found->second.version;
}

bool InstalledBundles::SavePathList(const std::string& name, int version) {
    if (!WriteVersionFile(VersionFileOf(name), version)) return false;
    Record(name, version);
    return true;
}

bool InstalledBundles::WriteVersionFile(const fs::path& file, int version) {
    return Files::WriteText(file, std::to_string(version));
}

void InstalledBundles::Record(const std::string& name, int version) {
    Table()[name] = {version};
}

void InstalledBundles::Remove(const std::string& name) {
    // The version file goes first: if the app stops between the two steps, the bundle that is left
    // has no version and counts as not installed.
    Files::Delete(VersionFileOf(name));
    Files::Delete(FileOf(name));
    Table().erase(name);
}
