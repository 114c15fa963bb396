/*
 * Opens the file `lock` in the folder and takes an exclusive flock on it: the open descriptor
 * holds the folder, not the file's being there.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/storage/Files.h"

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& heldMessage)
    : file(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Files::kOwnerOnly)) {
    if (!file) throw Files::Unwritable(folder, std::strerror(errno));
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) throw Held(heldMessage);
}
