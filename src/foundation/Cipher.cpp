/*
 * Wraps OpenSSL's ciphers and hashes in functions that keep no state between calls and report
 * failure as CipherError. Both AES directions run through one helper and differ only in a flag.
 * The plain digests share another helper, on which the key derivation builds by chaining SHA-1.
 */
#include "foundation/Cipher.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

constexpr int kDerivationRounds = 100;

enum class Direction { Decrypt, Encrypt };

const EVP_CIPHER* AesOfKeySize(size_t size) {
    // The library gives the length as an int, and std::cmp_equal compares it with a size_t without
    // a sign conversion.
    for (const EVP_CIPHER* aes : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (std::cmp_equal(EVP_CIPHER_get_key_length(aes), size)) return aes;
    }
    throw CipherError("an AES key has 16, 24 or 32 bytes");
}

Bytes Aes(Direction direction, ByteView input, ByteView key, ByteView iv) {
    if (iv.size() != Cipher::kBlockSize) throw CipherError("an AES IV has 16 bytes");
    const EVP_CIPHER* aes = AesOfKeySize(key.size());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);

    // Padding adds 1 to 16 bytes, so one spare block is enough: 15 bytes become 16, and 16 become
    // 32.
    Bytes output(input.size() + Cipher::kBlockSize);
    int length = 0;
    int lastLength = 0;
    // The first step to fail skips the rest. The final call writes behind what the update wrote,
    // and when decrypting it checks the padding, which is where a wrong key usually shows.
    const bool done =
        EVP_CipherInit_ex(context.get(), aes, nullptr, key.data(), iv.data(), direction == Direction::Encrypt) &&
        EVP_CipherUpdate(context.get(), output.data(), &length, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + length, &lastLength);
    if (!done) {
        ERR_clear_error();  // or this thread's next TLS call would find it
        throw CipherError("the data is damaged, or was enciphered with another key");
    }
    output.resize(length + lastLength);
    return output;
}

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw CipherError("hashing failed");
    }
    return digest;
}

Bytes Sha1(std::string_view prefix, ByteView data) {
    return Digest(EVP_sha1(), AsBytes(std::string(prefix).append(AsText(data))));
}

}  // namespace

Bytes Cipher::AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return Aes(Direction::Encrypt, plain, key, iv);
}

Bytes Cipher::AesDecrypt(ByteView ciphered, ByteView key, ByteView iv) {
    return Aes(Direction::Decrypt, ciphered, key, iv);
}

Bytes Cipher::DeriveBytes(std::string_view password, ByteView salt, size_t count) {
    Bytes base = Sha1(password, salt);
    // The hash above is the first round and this loop runs 98 more, 2 to 99. The hundredth is the
    // one that makes each block below.
    for (int round = 2; round < kDerivationRounds; ++round) base = Sha1("", base);

    Bytes derived;
    // A block has 20 bytes. For 48 bytes, three blocks are hashed, with the prefixes "", "1" and
    // "2", and the last 12 bytes are cut off. A smaller count therefore yields the start of a
    // larger one.
    for (int number = 0; derived.size() < count; ++number) {
        const Bytes block = Sha1(number == 0 ? "" : std::to_string(number), base);
        derived.insert(derived.end(), block.begin(), block.end());
    }
    derived.resize(count);
    return derived;
}

Bytes Cipher::Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes Cipher::Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

Bytes Cipher::HmacSha1(ByteView data, ByteView key) {
    Bytes digest(EVP_MD_get_size(EVP_sha1()));
    const std::string keyText(AsText(key));  // an empty key still needs an address
    if (!HMAC(EVP_sha1(), keyText.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(),
              nullptr)) {
        throw CipherError("hashing failed");
    }
    return digest;
}

std::string Cipher::Hex(ByteView bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}
