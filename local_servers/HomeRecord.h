// What servers keep of themselves in their home from one start to the next, in a file that only its owner can read:
// the frame key, made at the first start, so that no one who has not been given a deployment file can speak to them,
// and the ports, which the next start takes again where they are free, so that the clients that were playing find the
// servers where they left them.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/Record.h"

namespace servers {

struct HomeRecord {
    std::string frameKey;
    int contentPort = 0;
    int pagePort = 0;
    int loginPort = 0;
    int gamePort = 0;
    int battlePort = 0;
    RECORD("HomeRecord", frameKey, contentPort, pagePort, loginPort, gamePort, battlePort)

    /// The home's record, with a new frame key and any ports where it has none or none that can be read.
    static HomeRecord Load(const std::filesystem::path& home);
    /// Throws Files::Full or Files::Unwritable when it can't be written.
    void Save(const std::filesystem::path& home) const;

    /// 32 letters and digits, from the system's randomness.
    static std::string NewFrameKey();
};

}  // namespace servers
