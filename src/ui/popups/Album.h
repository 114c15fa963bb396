// The game's album in the device's photo gallery.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Bytes.h"
#include "engine/device/ShareSheet.h"

class Album {
public:
    // Given the saved file, or an empty path when it could not be saved.
    using Saved = std::function<void(const std::filesystem::path& file)>;

    // Under a name that tells the time. Without `saved`, only the log learns whether it worked.
    static void SaveScreenShot(ByteView png, Saved saved = nullptr);

    // Tells the player which folder holds the file ("Pictures/Tasselkin"), and offers to open it; or that it could not
    // be saved.
    static void TellWhere(const std::filesystem::path& file);

    // The desktop's share, for every picture that the game shares: the text goes to the clipboard, and the file is kept
    // in the album, which the player is told of (`TellWhere`); no other window comes up over the game.
    static void Share(const SharedContent& content, ShareSheet::Done done = nullptr);
};
