// The game's album in the device's photo gallery.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Bytes.h"

class Album {
public:
    // Given the saved file, or an empty path when it could not be saved.
    using Saved = std::function<void(const std::filesystem::path& file)>;

    // Under a name that tells the time. Without `saved`, only the log learns whether it worked.
    static void SaveScreenShot(ByteView png, Saved saved = nullptr);

    // Tells the player which folder holds the file ("Pictures/Tasselkin"), and offers to open it; or that it could not
    // be saved.
    static void TellWhere(const std::filesystem::path& file);
};
