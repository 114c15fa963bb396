/*
 * Records and raw values become byte vectors here, and those go to files, to Base64 texts in the
 * key-value store or through AES. Raw reads share Take, which checks the bounds and moves the
 * caller's position, so fields must be read in the order in which they were written. The two
 * functions on whole records are the untyped ends of the header's templates: they turn a
 * FormatError into an empty result or false, while the raw reads let it pass to the caller.
 */
#include "foundation/TavikConverter.h"

#include <algorithm>
#include <istream>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "foundation/Base64.h"
#include "foundation/Cipher.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kSmallestBuffer = 256;
constexpr size_t kDerivedKeySize = 32;

using AesFunction = Bytes (*)(ByteView data, ByteView key, ByteView iv);

Bytes WithPassPhrase(AesFunction aes, ByteView data, std::string_view passPhrase) {
    return aes(data, AsBytes(passPhrase), AsBytes(Unicode::Utf16Prefix(passPhrase, Cipher::kBlockSize)));
}

Bytes WithDerivedKey(AesFunction aes, ByteView data, std::string_view key) {
    // The salt is the key's length in UTF-16 units as decimal text, "4" for "abcd". Data written
    // earlier can be decrypted only while this stays the same.
    const std::string salt = std::to_string(Unicode::Utf16Length(key));
    // One derivation yields both parts: the first 32 bytes are the key, the rest the IV.
    const Bytes derived = Cipher::DeriveBytes(key, AsBytes(salt), kDerivedKeySize + Cipher::kBlockSize);
    return aes(data, ByteView(derived).first(kDerivedKeySize), ByteView(derived).subspan(kDerivedKeySize));
}

}  // namespace

Bytes TavikConverter::Serialize(const RecordType& type, const void* record) {
    try {
        return Nrbf::Write(type, record);
    } catch (const FormatError&) {
        return {};
    }
}

bool TavikConverter::Deserialize(ByteView bytes, const RecordType& type, void* record) {
    // Empty bytes are what a failed Serialize, an absent file or a damaged registry text leads to.
    if (bytes.empty()) return false;
    try {
        Nrbf::Read(bytes, type, record);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

int TavikConverter::WriteStream(Bytes& stream, ByteView bytes) {
    stream.insert(stream.end(), bytes.begin(), bytes.end());
    return static_cast<int>(bytes.size());
}

int TavikConverter::WriteStream(Bytes& stream, std::string_view text, size_t size) {
    Bytes field = ToBytes(text);
    // The cut counts bytes and may split a UTF-8 character, which ToString then replaces.
    field.resize(size);
    return WriteStream(stream, field);
}

std::string TavikConverter::ToString(ByteView bytes, size_t& position, size_t size) {
    const std::string_view field = AsText(Take(bytes, position, size));
    // For "ab" and two zeros the last other byte is at 1, so 2 bytes stay. A field of zeros gives
    // npos, and npos + 1 wraps to 0, an empty text.
    return Unicode::Encode(Unicode::Decode(field.substr(0, field.find_last_not_of('\0') + 1)));
}

ByteView TavikConverter::Take(ByteView bytes, size_t& position, size_t count) {
    // Subtracting avoids the overflow that position + count could have, and the first test keeps
    // the subtraction from wrapping. With 10 bytes and position 8, a count of 3 exceeds the 2 left
    // and throws before `position` moves.
    if (position > bytes.size() || count > bytes.size() - position) throw FormatError("the data is cut short");
    position += count;
    return bytes.subspan(position - count, count);
}

Bytes TavikConverter::ReadStream(std::istream& file, size_t count) {
    Bytes bytes(count);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    return bytes;
}

void TavikConverter::ArraySizeCheck(Bytes& bytes, size_t size) {
    if (bytes.size() < size) bytes.resize(size);
}

void TavikConverter::SaveRegistry(const std::string& key, const Bytes& bytes) {
    KeyValueStore::SetString(key, Base64::Encode(bytes));
    KeyValueStore::Flush();
}

std::optional<Bytes> TavikConverter::ReadRegistry(const std::string& key) {
    const std::string text = KeyValueStore::GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<Bytes> bytes = Base64::Decode(text);
    if (!bytes) throw FormatError("the entry \"" + key + "\" is not Base64");
    return bytes;
}

Bytes TavikConverter::ReadRegistryOrEmpty(const std::string& key) {
    // Text that is not Base64 gives empty bytes here instead of an exception, so the record
    // template can answer false.
    return Base64::Decode(KeyValueStore::GetString(key)).value_or(Bytes());
}

void TavikConverter::DirectorCheck(const fs::path& file) {
    // A bare file name has no folder to create. The save methods do not call this themselves.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

void TavikConverter::SaveFile(const fs::path& file, const Bytes& bytes) {
    if (!Files::Write(file, bytes, Files::kOwnerOnly)) throw std::runtime_error("cannot write " + file.string());
}

void TavikConverter::SaveFileAppend(const fs::path& file, ByteView bytes) {
    // The whole file is read and written again, so each append costs as much as the file is long.
    Bytes content = ReadFile(file).value_or(Bytes());
    WriteStream(content, bytes);
    SaveFile(file, content);
}

std::optional<Bytes> TavikConverter::ReadFile(const fs::path& file) {
    return Files::Read(file);
}

Bytes TavikConverter::AESEncrypt256(ByteView data, std::string_view passPhrase) {
    return WithPassPhrase(Cipher::AesEncrypt, data, passPhrase);
}

Bytes TavikConverter::AESDecrypt256(ByteView data, size_t offset, size_t length, std::string_view passPhrase) {
    // Take moves the local copy of `offset`; a range past the end throws FormatError, not
    // CipherError.
    return WithPassPhrase(Cipher::AesDecrypt, Take(data, offset, length), passPhrase);
}

Bytes TavikConverter::AESEncrypt128(ByteView data, std::string_view key) {
    return WithDerivedKey(Cipher::AesEncrypt, data, key);
}

Bytes TavikConverter::AESDecrypt128(ByteView data, std::string_view key) {
    return WithDerivedKey(Cipher::AesDecrypt, data, key);
}

std::string TavikConverter::SHA1Encrypt(std::string_view source, std::string_view key) {
    return Cipher::Hex(Cipher::HmacSha1(AsBytes(source), AsBytes(key)));
}

std::string TavikConverter::GetEncryptPathName(std::string_view path, std::string_view key) {
    std::string hashed;
    for (const std::string_view segment : Split(path, '/')) {
        // Each hash has 40 digits, so the result is empty only before the first segment; "a/b"
        // gives 81 characters.
        if (!hashed.empty()) hashed += '/';
        hashed += SHA1Encrypt(segment, key);
    }
    return hashed;
}

Bytes TavikConverter::WorkingBuffer(Bytes bytes) {
    // 10 bytes grow to 256 and 300 to 512, while 256 stay as they are. Empty input stays empty, so
    // a record that could not be written does not turn into a block of zeros.
    if (!bytes.empty()) bytes.resize(std::bit_ceil(std::max(bytes.size(), kSmallestBuffer)));
    return bytes;
}

std::string TavikConverter::GetFileSize(double byteCount) {
    // Largest first, because the first unit that fits is taken: 1536 gives "1.5 KB". One byte less
    // than a megabyte is still shown in KB, as "1024.0 KB".
    constexpr std::pair<double, const char*> kUnits[] = {{1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}};
    for (const auto& [size, unit] : kUnits) {
        if (byteCount >= size) return Format("{0:F1} {1}", byteCount / size, unit);
    }
    return Format("{0} Bytes", byteCount);
}
