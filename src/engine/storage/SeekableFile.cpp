/*
 * Reads and writes at a position kept here, since pread and pwrite leave the descriptor's own
 * offset alone. Each transfer ends in Advance, which moves the position only when it was complete.
 */
#include "engine/storage/SeekableFile.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/storage/Files.h"

SeekableFile::SeekableFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    descriptor = FileDescriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Files::kEveryone));
}

int64_t SeekableFile::Length() const {
    struct stat status{};
    return fstat(descriptor.Get(), &status) == 0 ? status.st_size : 0;
}

bool SeekableFile::Resize(int64_t length) {
    if (ftruncate(descriptor.Get(), length) != 0) return false;
    position = std::min(position, length);
    return true;
}

bool SeekableFile::Read(std::span<uint8_t> bytes) {
    return Advance(pread(descriptor.Get(), bytes.data(), bytes.size(), position), bytes.size());
}

bool SeekableFile::Write(ByteView bytes) {
    return Advance(pwrite(descriptor.Get(), bytes.data(), bytes.size(), position), bytes.size());
}

// A failed call gives -1, which never equals `wanted`. A short one may have filled part of the
// buffer or changed part of the file, though the position stays.
bool SeekableFile::Advance(int64_t transferred, size_t wanted) {
    if (transferred != static_cast<int64_t>(wanted)) return false;
    position += transferred;
    return true;
}
