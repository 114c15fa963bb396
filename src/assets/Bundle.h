// The container of downloaded assets: a ZIP archive. An entry is named by the last segment of its asset's path, and
// the parts of an asset that is a folder by "asset/part".
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bytes.h"

struct zip;

class Bundle {
public:
    using Entries = std::vector<std::pair<std::string, Bytes>>;

    // The same entries always give the same bytes.
    static Bytes Pack(const Entries& entries);
    // Null when the file is not a bundle.
    static std::unique_ptr<Bundle> Open(const std::filesystem::path& file);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    // In the order in which they were packed.
    std::vector<std::string> Names() const;
    // None when there is no such entry. Throws std::runtime_error when it is damaged.
    std::optional<Bytes> Read(const std::string& name) const;

private:
    explicit Bundle(zip* archive) : archive(archive) {}

    zip* archive;
};
