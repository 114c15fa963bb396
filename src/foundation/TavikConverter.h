// Turns records (see Record.h) and raw little-endian values into bytes and back, and keeps them on the device.
#pragma once

#include <bit>
#include <cstring>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "foundation/Json.h"
#include "foundation/Nrbf.h"

static_assert(std::endian::native == std::endian::little, "raw values are copied as they lie in memory");

template <class T>
concept RawValue = std::is_trivially_copyable_v<T> && !std::is_convertible_v<T, ByteView>;

class TavikConverter {
public:
    // Records as MS-NRBF. A failed read answers false and leaves a default record.

    // Empty when the record cannot be written.
    template <class T>
    static Bytes Serialize(const T& record) {
        return Serialize(RecordType::Of<T>(), &record);
    }

    template <class T>
    static bool Deserialize(ByteView bytes, T& record) {
        record = T{};
        if (Deserialize(bytes, RecordType::Of<T>(), &record)) return true;
        record = T{};
        return false;
    }

    template <class T>
    static bool ReadStreamDeserialize(std::istream& file, size_t count, T& record) {
        return Deserialize(ReadStream(file, count), record);
    }

    // Raw values. Reads advance `position` and throw FormatError rather than pass the end; writes append and answer
    // the number of bytes written.

    template <RawValue T>
    static int WriteStream(Bytes& stream, const T& value) {
        return WriteStream(stream, ByteView(reinterpret_cast<const uint8_t*>(&value), sizeof value));
    }
    static int WriteStream(Bytes& stream, ByteView bytes);
    // A text field: cut to `size` bytes or padded with zeros.
    static int WriteStream(Bytes& stream, std::string_view text, size_t size);

    template <RawValue T>
    static T ByteToValue(ByteView bytes, size_t& position) {
        T value;
        std::memcpy(&value, Take(bytes, position, sizeof value).data(), sizeof value);
        return value;
    }
    static int ToInt(ByteView bytes, size_t& position) { return ByteToValue<int32_t>(bytes, position); }
    static float ToFloat(ByteView bytes, size_t& position) { return ByteToValue<float>(bytes, position); }
    // A text field, without its trailing zeros; what is not UTF-8 becomes U+FFFD.
    static std::string ToString(ByteView bytes, size_t& position, size_t size);
    static ByteView Take(ByteView bytes, size_t& position, size_t count);

    // A short read leaves the rest zero.
    static Bytes ReadStream(std::istream& file, size_t count);
    template <RawValue T>
    static T ReadStream(std::istream& file) {
        size_t position = 0;
        return ByteToValue<T>(ReadStream(file, sizeof(T)), position);
    }

    template <RawValue T>
    static Bytes StructureToByte(const T& value) {
        Bytes bytes;
        WriteStream(bytes, value);
        return bytes;
    }
    // Copies the value into an array at `offset`, growing the array if need be, and advances the offset.
    template <RawValue T>
    static void StructureToByte(const T& value, Bytes& bytes, size_t& offset) {
        ArraySizeCheck(bytes, offset + sizeof value);
        std::memcpy(&bytes[offset], &value, sizeof value);
        offset += sizeof value;
    }
    template <RawValue T>
    static std::vector<T> ByteToStructs(ByteView bytes, size_t& position, size_t count) {
        std::vector<T> values;
        while (values.size() < count) values.push_back(ByteToValue<T>(bytes, position));
        return values;
    }
    static void ArraySizeCheck(Bytes& bytes, size_t size);

    // The key-value store, whose texts are Base64. Saving flushes it.

    static void SaveRegistry(const std::string& key, const Bytes& bytes);
    // None when nothing is stored; throws FormatError when the text is not Base64.
    static std::optional<Bytes> ReadRegistry(const std::string& key);

    template <class T>
    static void SaveRegistry(const std::string& key, const T& record) {
        SaveRegistry(key, WorkingBuffer(Serialize(record)));
    }
    // False when nothing is stored or it is damaged in any way.
    template <class T>
    static bool ReadRegistry(const std::string& key, T& record) {
        return Deserialize(ReadRegistryOrEmpty(key), record);
    }

    // Files. Errors of writing pass to the caller.

    // Creates the folder of a file's path.
    static void DirectorCheck(const std::filesystem::path& file);
    static void SaveFile(const std::filesystem::path& file, const Bytes& bytes);
    static void SaveFileAppend(const std::filesystem::path& file, ByteView bytes);
    static std::optional<Bytes> ReadFile(const std::filesystem::path& file);

    template <class T>
    static void SaveFile(const std::filesystem::path& file, const T& record) {
        SaveFile(file, WorkingBuffer(Serialize(record)));
    }
    template <class T>
    static bool ReadFile(const std::filesystem::path& file, T& record) {
        return Deserialize(ReadFile(file).value_or(Bytes()), record);
    }

    // Ciphers and hashes. Failures throw CipherError.

    // The key is the pass phrase (16, 24 or 32 bytes), the IV its first 16 characters.
    static Bytes AESEncrypt256(ByteView data, std::string_view passPhrase);
    static Bytes AESDecrypt256(ByteView data, size_t offset, size_t length, std::string_view passPhrase);
    // A 256-bit key and the IV are derived from the key text.
    static Bytes AESEncrypt128(ByteView data, std::string_view key);
    static Bytes AESDecrypt128(ByteView data, std::string_view key);
    // HMAC-SHA1 as 40 hexadecimal digits; and the same of every segment of a path.
    static std::string SHA1Encrypt(std::string_view source, std::string_view key);
    static std::string GetEncryptPathName(std::string_view path, std::string_view key);

    // The bytes followed by zeros, up to 256 bytes or the first doubling of that which holds them.
    static Bytes WorkingBuffer(Bytes bytes);
    // "1.5 MB"
    static std::string GetFileSize(double byteCount);
    template <class T>
    static std::string MakeFieldInfo(const T& record) {
        return Json::ToText(record, true);
    }

private:
    static Bytes Serialize(const RecordType& type, const void* record);
    static bool Deserialize(ByteView bytes, const RecordType& type, void* record);
    static Bytes ReadRegistryOrEmpty(const std::string& key);
};
