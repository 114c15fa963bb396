// The cipher and hash primitives of the tables, the asset library and the connections. Safe on any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Cipher {
public:
    static constexpr size_t kBlockSize = 16;

    // AES in CBC mode with PKCS#7 padding; the key's length (16, 24 or 32) selects the key size. Throw CipherError.
    static Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv);
    static Bytes AesDecrypt(ByteView ciphered, ByteView key, ByteView iv);

    // PBKDF1 over SHA-1 with 100 rounds, extended past one digest by hashing a block number before the last round.
    static Bytes DeriveBytes(std::string_view password, ByteView salt, size_t count);

    static Bytes Md5(ByteView data);
    static Bytes Sha256(ByteView data);
    static Bytes HmacSha1(ByteView data, ByteView key);

    // Two lower-case digits a byte.
    static std::string Hex(ByteView bytes);
};
