/*
 * Asks stat for a file's owner and write bits, through symbolic links; a file that can't be
 * examined fails.
 */
#include "engine/storage/Ownership.h"

#include <sys/stat.h>
#include <unistd.h>

bool IsWrittenByTheUserAlone(const std::filesystem::path& file) {
    struct stat status{};
    return stat(file.c_str(), &status) == 0 && status.st_uid == geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
