/*
 * Both directions go through Apply, which draws on the current deployment's key and turns a short
 * key or a cipher error into none. Encryption puts Base64 round the result; decryption takes it
 * off first.
 */
#include "assets/AES.h"

#include "foundation/Base64.h"
#include "foundation/Cipher.h"
#include "foundation/Deployment.h"

namespace {

constexpr size_t kKeySize = 32;

std::optional<Bytes> Apply(decltype(Cipher::AesEncrypt) cipher, ByteView input) {
    const ByteView key = AsBytes(Deployment::Current().assetCipherKey);
    // Cutting the key below needs this many bytes; those past the first 32 have no effect.
    if (key.size() < kKeySize) return std::nullopt;
    try {
        return cipher(input, key.first(kKeySize), key.first(Cipher::kBlockSize));
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> AES::AESEncrypt256(std::string_view plainText) {
    const std::optional<Bytes> ciphered = Apply(Cipher::AesEncrypt, AsBytes(plainText));
    if (!ciphered) return std::nullopt;
    return Base64::Encode(*ciphered);
}

std::optional<std::string> AES::AESDecrypt256(std::string_view base64Text) {
    const std::optional<Bytes> ciphered = Base64::Decode(base64Text);
    const std::optional<Bytes> plain = ciphered ? Apply(Cipher::AesDecrypt, *ciphered) : std::nullopt;
    if (!plain) return std::nullopt;
    return std::string(AsText(*plain));
}
