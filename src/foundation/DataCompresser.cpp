/*
 * Compresses and inflates whole buffers in memory with zlib. Both public methods set up a stream
 * that reads the caller's bytes in place, leave its release to a guard that also works when
 * something throws, and let one shared loop run it to its end.
 */
#include "foundation/DataCompresser.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "foundation/TavikConverter.h"

namespace {

constexpr int kMemoryLevel = 8;  // zlib's default
constexpr size_t kChunkSize = 16 * 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// zlib reads the framing from the window size: negative for none, plus 16 for GZip.
int WindowBits(DataCompresser::CompressionType type) {
    // MAX_WBITS is 15, so bare Deflate gets -15 and GZip 31.
    return type == DataCompresser::CompressionType::Deflate ? -MAX_WBITS : MAX_WBITS + 16;
}

// Runs all input through deflate or inflate, up to the end of the stream.
Bytes Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, size_t limit) {
    Bytes output;
    std::array<uint8_t, kChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Input that ends too early lands here as well: zlib reports Z_BUF_ERROR once it can make
        // no progress, so the loop can't spin.
        if (status != Z_OK && status != Z_STREAM_END) throw FormatError("the compressed data is corrupt or cut short");
        output.insert(output.end(), chunk.data(), stream.next_out);
        // Checked after each chunk, so the output passes the limit by at most 16 KiB before this
        // gives up.
        if (output.size() > limit) throw FormatError("the compressed data holds too much");
    }
    return TavikConverter::WorkingBuffer(std::move(output));
}

}  // namespace

Bytes DataCompresser::ByteCompression(CompressionType type, ByteView data, size_t length) {
    if (length > data.size()) throw std::out_of_range("fewer bytes than are to be compressed");
    // The members not named here become null, which makes zlib use its own allocator.
    z_stream stream{.next_in = data.data(), .avail_in = static_cast<uInt>(length)};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(type), kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    // All the input is there from the start, hence Z_FINISH on every call.
    return Pump(stream, deflate, Z_FINISH, SIZE_MAX);
}

Bytes DataCompresser::ByteDecompression(CompressionType type, ByteView data, size_t limit) {
    z_stream stream{.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
    if (inflateInit2(&stream, WindowBits(type)) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, limit);
}
