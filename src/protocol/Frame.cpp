/*
 * Writes frames and cuts them back out of a byte stream. Append gathers bytes as they arrive, and
 * Next takes one frame off the front per call, so it is called until it returns nothing.
 */
#include "protocol/Frame.h"

#include <algorithm>

namespace {

constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kFlagOffset = 4;
constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kEnciphered = 1;

}  // namespace

void Frame::WriteHeader(std::span<std::uint8_t> target, std::size_t payloadSize, bool enciphered) {
    for (std::size_t i = 0; i < kLengthSize; ++i) {
        // The highest byte goes first, by shifts of 24, 16, 8 and 0: a size of 300 is written as
        // 0, 0, 1, 44.
        target[i] = static_cast<std::uint8_t>(payloadSize >> (8 * (kLengthSize - 1 - i)));
    }
    target[kFlagOffset] = enciphered ? kEnciphered : kPlain;
}

std::vector<std::uint8_t> Frame::Encode() const {
    std::vector<std::uint8_t> bytes(kHeaderSize + payload.size());
    WriteHeader(bytes, payload.size(), enciphered);
    std::ranges::copy(payload, bytes.begin() + kHeaderSize);
    return bytes;
}

void FrameReader::Append(std::span<const std::uint8_t> bytes) {
    pending.insert(pending.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameReader::Next() {
    if (pending.size() < Frame::kHeaderSize) return std::nullopt;

    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthSize; ++i) length = length << 8 | pending[i];
    const std::uint8_t flag = pending[kFlagOffset];
    // The header is judged before its payload is awaited, so a length out of range is refused at
    // once instead of holding up the stream. The mark stays until Reset, even if good frames
    // follow.
    if (length == 0 || length > maxPayloadSize || flag > kEnciphered) {
        pending.clear();
        sawBadHeader = true;
        return std::nullopt;
    }
    if (pending.size() < Frame::kHeaderSize + length) return std::nullopt;

    const auto begin = pending.begin() + Frame::kHeaderSize;
    const auto end = begin + static_cast<std::ptrdiff_t>(length);
    Frame frame{flag == kEnciphered, {begin, end}};
    pending.erase(pending.begin(), end);
    return frame;
}

void FrameReader::Reset() {
    pending.clear();
    sawBadHeader = false;
}
