// The content server's self-signed certificate for the loopback address, made at first start.
#pragma once

#include <filesystem>

namespace servers {

struct Certificate {
    /// Both are PEM files; only its owner can read the key's.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    /// Throws std::runtime_error when they are missing and can't be made.
    static Certificate FindOrMake(const std::filesystem::path& folder);
};

}  // namespace servers
