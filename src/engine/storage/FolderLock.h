// Keeps a folder to one process at a time. The system releases the lock however the process ends, so a crash leaves no
// stale one behind.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/storage/FileDescriptor.h"

class FolderLock {
public:
    // Another process holds the folder. The message is the one given to the constructor, fit to show to the player.
    struct Held : std::runtime_error {
        using runtime_error::runtime_error;
    };

    FolderLock() = default;
    // Locks `folder`, which must exist, until this is destroyed. Throws Held with `heldMessage` while another process
    // holds it, and Files::Unwritable when the folder can't be written.
    FolderLock(const std::filesystem::path& folder, const std::string& heldMessage);

private:
    FileDescriptor file;
};
