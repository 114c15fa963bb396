// The content server's self-signed certificate for the loopback address, made at first start and again whenever the
// one kept is not valid at the start, or can't be read.
#pragma once

#include <ctime>
#include <filesystem>

namespace servers {

struct Certificate {
    /// Both are PEM files; only its owner can read the key's.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    /// `now` is the clock's time, by which the certificate kept must be valid. Throws std::runtime_error when they must
    /// be made and can't be.
    static Certificate FindOrMake(const std::filesystem::path& folder, std::time_t now = std::time(nullptr));
};

}  // namespace servers
