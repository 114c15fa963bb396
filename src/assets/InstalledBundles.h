// The bundles in the data folder, and the table of their versions. Every name here is a hashed path.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

struct PatchInfo {
    int version = 0;
};

class InstalledBundles {
public:
    // Reads the version files, unless that has been done.
    static void LoadPathList();
    static bool IsLoaded() { return dicPatchList.has_value(); }
    static void Forget() { dicPatchList.reset(); }

    static std::filesystem::path FileOf(const std::string& name);
    static std::set<std::string> Names();
    // None when the bundle is not installed.
    static std::optional<int> VersionOf(const std::string& name);

    // Records a version, once the bundle's file is complete. False when the version file could not be written.
    static bool SavePathList(const std::string& name, int version);
    // The two halves of that: the version's file, which a worker may write, as that waits for the disk, and its
    // record, on the main thread once the file is written.
    static std::filesystem::path VersionFileOf(const std::string& name);
    static bool WriteVersionFile(const std::filesystem::path& file, int version);
    static void Record(const std::string& name, int version);
    static void Remove(const std::string& name);

private:
    static std::map<std::string, PatchInfo>& Table();

    static inline std::optional<std::map<std::string, PatchInfo>> dicPatchList;
};
