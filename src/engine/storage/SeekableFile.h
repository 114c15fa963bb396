// A file that is read and changed in place, for formats that are updated field by field. What has been written
// survives the end of the process at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Bytes.h"
#include "engine/storage/FileDescriptor.h"

class SeekableFile {
public:
    SeekableFile() = default;
    // Opens the file, or makes it and its folder. IsOpen tells whether that worked.
    explicit SeekableFile(const std::filesystem::path& file);

    bool IsOpen() const { return bool(descriptor); }
    void Close() { descriptor = {}; }

    int64_t Length() const;
    // Cuts the file or pads it with zeros; a position beyond the new end moves there.
    bool Resize(int64_t length);

    int64_t Position() const { return position; }
    void Seek(int64_t offset) { position = offset; }

    // Both move the position on, and are false (leaving it) unless every byte was transferred.
    bool Read(std::span<uint8_t> bytes);
    bool Write(ByteView bytes);

private:
    bool Advance(int64_t transferred, size_t wanted);

    FileDescriptor descriptor;
    int64_t position = 0;
};
