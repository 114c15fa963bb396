// What a content server publishes for the asset library: the bundles, the relation file and the patch list that names
// them. The packer makes and saves one; the local content server loads it, and adds its ports and its rules table.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "assets/Bundle.h"
#include "assets/PatchList.h"

class Publication {
public:
    // The bundle that holds the rules table, "data/ruledata", and nothing else.
    static constexpr const char* kRulesBundle = "bundles/rules";

    // Throws std::runtime_error when the folder holds no publication.
    static Publication Load(const std::filesystem::path& folder);
    void Save(const std::filesystem::path& folder) const;

    // The patch list's header. It names the login addresses only when the record has both.
    std::string minimumVersion = "1.0.0";
    std::optional<IP_Port> servers;

    // Adds or replaces a file, under a version that follows from its content. Returns its entry of the patch list.
    BundleDownInfo& Put(const std::string& logicalPath, Bytes content);
    void PutRulesTable(Bytes enciphered);

    std::string PatchText() const;
    // The file at an address relative to the base URL: the patch list, a bundle or the relation file.
    std::optional<Bytes> Find(const std::string& relativeUrl) const;

private:
    struct File {
        BundleDownInfo entry;
        Bytes content;
    };

    std::map<std::string, File> files;  // by relative address
};
