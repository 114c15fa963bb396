/*
 * Tests the byte-level helpers: typed and raw access to the registry, fixed-width fields, ciphers
 * and hashes, Base64 and compression. Most tests make a round trip, and some compare with known
 * values so that a mistake shared by both directions would show. The registry tests need the
 * platform fixture, as they write to the key-value store and restart.
 */
#include <gmock/gmock.h>

#include "engine/storage/KeyValueStore.h"
#include "foundation/Base64.h"
#include "foundation/Cipher.h"
#include "foundation/DataCompresser.h"
#include "foundation/KeyValues.h"
#include "foundation/TavikConverter.h"
#include "tests/support/PlatformTest.h"

namespace {

using RegistryTest = PlatformTest;
using enum DataCompresser::CompressionType;

TEST_F(RegistryTest, KeepsARecordPaddedAndAcrossARestart) {
    TavikConverter::SaveRegistry("pair", KeyToIntegerValue{7, 42});
    Restart();

    KeyToIntegerValue read;
    EXPECT_TRUE(TavikConverter::ReadRegistry("pair", read));
    EXPECT_EQ(read.value, 42);
    // The raw read returns the padded size, while the typed read above copes with the padding; a
    // key never written gives nullopt instead of an exception.
    EXPECT_EQ(TavikConverter::ReadRegistry("pair")->size(), 256u);
    EXPECT_EQ(TavikConverter::ReadRegistry("never written"), std::nullopt);
}

TEST_F(RegistryTest, TextThatIsNotBase64FailsTheTypedReadWithoutAnError) {
    KeyValueStore::SetString("pair", "not Base64!!");
    KeyToIntegerValue read{1, 1};
    EXPECT_FALSE(TavikConverter::ReadRegistry("pair", read));
    // The failed read also resets the target, here from 1 to 0, whereas the raw read of the same
    // text throws.
    EXPECT_EQ(read.value, 0);
    EXPECT_THROW(TavikConverter::ReadRegistry("pair"), FormatError);
}

TEST(TavikConverter, TextFieldsAreCutOrPadded) {
    Bytes stream;
    TavikConverter::WriteStream(stream, "ab ", 24);
    // The Korean syllable takes three bytes in UTF-8 and the width leaves room for one, so the cut
    // field reads back as abc and a replacement character.
    TavikConverter::WriteStream(stream, "abc털", 4);
    TavikConverter::WriteStream(stream, -1);

    size_t position = 0;
    // The trailing space survives, so the padding up to 24 is told apart from the text. Each read
    // moves position past the whole field, and the read after the last one throws.
    EXPECT_EQ(TavikConverter::ToString(stream, position, 24), "ab ");
    EXPECT_EQ(TavikConverter::ToString(stream, position, 4), "abc\uFFFD");
    EXPECT_EQ(TavikConverter::ToInt(stream, position), -1);
    EXPECT_THROW(TavikConverter::ToInt(stream, position), FormatError);

    const Bytes littleEndian{0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    position = 0;
    EXPECT_EQ(TavikConverter::ByteToValue<int32_t>(littleEndian, position), 1);
    EXPECT_EQ(TavikConverter::ByteToValue<int32_t>(littleEndian, position), -1);
}

TEST(TavikConverter, CiphersAndHashesMatchKnownValues) {
    const std::string passPhrase = "abcdefghij123!@#";
    const Bytes plain = ToBytes("knit one, purl two");
    const Bytes ciphered = TavikConverter::AESEncrypt256(plain, passPhrase);
    EXPECT_EQ(Cipher::Hex(ciphered), "a6fd71914c0894ba3b399cc2df6e40daaccd466c62392b9552a2b79667756baf");
    EXPECT_EQ(TavikConverter::AESDecrypt256(ciphered, 0, 32, passPhrase), plain);
    // The 18 bytes of text became two AES blocks of 16. A length of 31 is not a whole number of
    // blocks.
    EXPECT_THROW(TavikConverter::AESDecrypt256(ciphered, 0, 31, passPhrase), CipherError);
    EXPECT_THROW(TavikConverter::AESDecrypt256(ciphered, 0, 32, "short"), CipherError);
    EXPECT_EQ(TavikConverter::AESDecrypt128(TavikConverter::AESEncrypt128(plain, "key"), "key"), plain);

    const std::string hash = "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79";  // RFC 2202, case 2
    // The parts of the path are hashed one by one and the slash is kept, so equal parts give equal
    // hashes.
    EXPECT_EQ(TavikConverter::GetEncryptPathName("what do ya want for nothing?/what do ya want for nothing?", "Jefe"),
              hash + "/" + hash);
}

TEST(Base64, FollowsTheStandard) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain));
    }
    // Refused are, in turn, absent padding, too much padding, data after the padding, and a
    // character from the URL-safe alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9-"}) EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

TEST(DataCompresser, BothResultsArePadded) {
    for (const auto type : {Deflate, GZip}) {
        // Of the 400 bytes the first 300 are packed. Results are filled with zeros to a multiple
        // of 256: the packed data to 256, the unpacked 300 to 512.
        const Bytes packed = DataCompresser::ByteCompression(type, Bytes(400, 7), 300);
        Bytes expected(300, 7);
        expected.resize(512);
        EXPECT_EQ(packed.size(), 256u);
        // A gzip stream starts with 0x1f, and the plain deflate one must not.
        EXPECT_EQ(packed[0] == 0x1f, type == GZip);
        EXPECT_EQ(DataCompresser::ByteDecompression(type, packed), expected);
        EXPECT_EQ(DataCompresser::ByteDecompression(type, DataCompresser::ByteCompression(type, {}, 0)), Bytes());
    }
}

TEST(DataCompresser, RefusesCutCorruptAndOversizedStreams) {
    // One byte over the default limit. The zeros pack into a small stream, so it is the unpacked
    // size that gets it refused.
    const Bytes large(DataCompresser::kDefaultLimit + 1);
    const Bytes bomb = DataCompresser::ByteCompression(Deflate, large, large.size());
    // Besides the oversized stream there are its first 20 bytes, bytes that are no valid stream,
    // and no bytes at all. Empty input is thus an error, unlike a packed empty array.
    for (const Bytes& stream : {bomb, Bytes(bomb.begin(), bomb.begin() + 20), Bytes(20, 0xff), Bytes()}) {
        EXPECT_THROW(DataCompresser::ByteDecompression(Deflate, stream), FormatError);
    }
}

}  // namespace
