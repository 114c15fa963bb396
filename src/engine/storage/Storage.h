// The folders in which the game keeps things on this machine. Only one game at a time may use them.
#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/FolderLock.h"

class Storage {
public:
    // Another running game holds the folders. The message is fit to show to the player.
    using InUse = FolderLock::Held;

    // Makes and locks the folders, all below `home` or, when that is empty, below the user's XDG folders, and opens
    // the KeyValueStore. Throws InUse, or std::runtime_error when the folders can't be made.
    static void Open(const std::filesystem::path& home = {});
    static void Close();
    static bool IsOpen();
    // What Open throws as InUse: the local servers of a game that starts second on a home find their folder held first.
    static std::string InUseMessage(const std::filesystem::path& home);
    // What DataFolder() will be once `home` is opened.
    static std::filesystem::path DataFolderOf(const std::filesystem::path& home);
    // Where the game that has `home` open can be reached while it runs: a folder that only the user may enter.
    static std::filesystem::path RuntimeFolderOf(const std::filesystem::path& home);

    static const std::filesystem::path& DataFolder();      // kept until the player deletes it
    static const std::filesystem::path& CacheFolder();     // may be emptied between runs
    static const std::filesystem::path& PicturesFolder();  // holds the photo albums; made when first written to
    static const std::filesystem::path& RuntimeFolder();   // made by whoever listens there
};
