// Compresses the pictures of player-made stages. Safe on any thread.
#pragma once

#include "engine/core/Bytes.h"

class DataCompresser {
public:
    enum class CompressionType { Deflate = 0, GZip = 1 };

    // Room for the largest stage picture: 127 x 127 cells, each a group of its own.
    static constexpr size_t kDefaultLimit = 256 * 1024;

    // Both results are whole working buffers: the data, then zeros up to a capacity of 256 bytes or a doubling of it.
    static Bytes ByteCompression(CompressionType type, ByteView data, size_t length);
    // Ignores what follows the stream's end. Throws FormatError when it is corrupt, cut, or holds more than `limit`.
    static Bytes ByteDecompression(CompressionType type, ByteView data, size_t limit = kDefaultLimit);
};
