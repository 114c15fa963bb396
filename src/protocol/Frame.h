// The frames that carry messages on every connection, in both directions: a big-endian 32-bit payload length, a flag
// (0 plain, 1 enciphered) and the payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct Frame {
    static constexpr std::size_t kHeaderSize = 5;
    static constexpr std::size_t kMaxPayloadSize = 4 * 1024 * 1024;

    bool enciphered = false;
    std::vector<std::uint8_t> payload;

    /// Fills the first kHeaderSize bytes of `target`.
    static void WriteHeader(std::span<std::uint8_t> target, std::size_t payloadSize, bool enciphered);

    /// The header and the payload, as they are sent.
    std::vector<std::uint8_t> Encode() const;
};

/// Cuts frames out of a byte stream, however it was split or glued on the way.
class FrameReader {
public:
    FrameReader() = default;
    /// Holds a peer to a smaller limit than kMaxPayloadSize.
    explicit FrameReader(std::size_t maxPayloadSize) : maxPayloadSize(maxPayloadSize) {}

    void Append(std::span<const std::uint8_t> bytes);

    /// The oldest complete frame. A header with a bad flag, or a length that is not in 1..maxPayloadSize, discards
    /// everything appended so far: the next bytes are taken for a header.
    std::optional<Frame> Next();

    /// Whether a bad header has been met since the last Reset().
    bool SawBadHeader() const { return sawBadHeader; }
    /// Whether bytes are waiting that make no whole frame yet; asked once Next() has none.
    bool HoldsPart() const { return !pending.empty(); }

    void Reset();

private:
    std::size_t maxPayloadSize = Frame::kMaxPayloadSize;
    std::vector<std::uint8_t> pending;
    bool sawBadHeader = false;
};
