// The text of "Patch.txt": a header line with the minimum app version and the servers' addresses, then one entry per
// bundle, grouped in labelled blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetNames.h"
#include "assets/IP_Port.h"
#include "engine/core/Bytes.h"

struct BundleDownInfo {
    static constexpr int kOnDemand = 1;              // as `elsewhere`: never fetched at start-up
    static constexpr int kAlwaysFetch = 2147483647;  // as `version`: fetched again at every start

    std::string pathName;  // hashed
    int version = 0;
    int size = 0;
    int elsewhere = 0;
    uint32_t hash = 0;

    std::string PathNameHaveExtention() const { return pathName + AssetNames::extention; }
    bool operator==(const BundleDownInfo&) const = default;
};

struct PatchHeader {
    std::string minimumVersion;
    std::optional<IP_Port> servers;
    bool updateNeeded = false;
    std::string body;
};

class PatchList {
public:
    // Throws std::runtime_error when the header is malformed.
    static PatchHeader ParseHeader(std::string_view text, std::string_view appVersion);
    // None when the body is malformed.
    static std::optional<std::vector<BundleDownInfo>> ParseBody(std::string_view body);

    static std::string Write(const std::string& minimumVersion, const std::optional<IP_Port>& servers,
                             const std::vector<BundleDownInfo>& entries);

    // The first four bytes of the MD5, little-endian.
    static uint32_t Checksum(ByteView bundle);
};
