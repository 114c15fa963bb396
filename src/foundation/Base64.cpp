/*
 * Moves bytes and digits through a 32-bit accumulator: Encode takes six bits at a time from its
 * low end and Decode eight, while `bitCount` tells how many are still waiting.
 */
#include "foundation/Base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr size_t kGroupDigits = 4;
constexpr int kMaxPadding = 2;

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << kByteBits | byte;
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            // The remainder by 64 keeps the six bits wanted and drops older ones above them. The
            // byte 77 gives 77 >> 2 = 19, "T", and leaves two bits.
            text += kAlphabet[(bits >> (bitCount - kDigitBits)) % kAlphabet.size()];
        }
    }
    // Left-over bits are filled up with zeros: for 77, 1232 % 64 = 16, "Q", and padding makes it
    // "TQ==".
    if (bitCount > 0) text += kAlphabet[(bits << (kDigitBits - bitCount)) % kAlphabet.size()];
    while (text.size() % kGroupDigits != 0) text += '=';
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % kGroupDigits != 0) return std::nullopt;
    // A third "=" stays, and fails the alphabet lookup below.
    for (int i = 0; i < kMaxPadding && text.ends_with('='); ++i) text.remove_suffix(1);

    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << kDigitBits | static_cast<uint32_t>(digit);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}
