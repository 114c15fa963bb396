#include <gmock/gmock.h>

#include "assets/AES.h"
#include "assets/BundleUpdate.h"
#include "assets/PatchList.h"

namespace {

const std::string A(40, 'a');
const std::string B(40, 'b');
const std::string C(40, 'c');
const std::string D(40, 'd');

TEST(PatchList, EachPartOfTheVersionIsWeighedOnItsOwn) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.0.300", "1.0.250", true}, {"1.0.251", "1.0.250", false}, {"1.2.0", "2.0.0", true},
        {"1.0.150", "2.0.0", true},   {"2.0.0", "1.9.900", true},    {"1.1", "1.0_7", true},
        {"1.0.0.9", "1.0.0", false},  {"1.0.0", "1.0.0", false},     {"1.0", "2.5.0", false},
    };
    for (const auto& [minimum, app, needed] : cases) {
        EXPECT_EQ(PatchList::ParseHeader(std::string(minimum) + "\n", app).updateNeeded, needed) << minimum;
    }
}

TEST(PatchList, TheHeaderNamesTheServersWithFourOrSixTokens) {
    PatchHeader header = PatchList::ParseHeader("1.0.0 10.0.0.1 ::1 1 2 3\r\nbody", "1.0.0");
    EXPECT_EQ(header.servers->ToString(), "_LSIp : 10.0.0.1/::1, _LSPort : 1, _GSPort : 2, _BSPort : 3");
    EXPECT_EQ(header.servers->LSIp(), "::1");
    EXPECT_EQ(header.body, "body");

    header = PatchList::ParseHeader("1.0.0 1 2 3\n", "1.0.0");
    header.servers->_GSIp = "10.0.0.2";
    EXPECT_EQ(header.servers->GSIp(), "10.0.0.2");
    EXPECT_EQ(header.servers->GetLSString(), "Login Server : , , 1, InterNetwork");
    EXPECT_FALSE(PatchList::ParseHeader("1.0.0 x 1 2 3\n", "1.0.0").servers);

    for (const char* text : {"", "1.0.0", "\n", "one\n", "1.0.0 1 2 x\n"}) {
        EXPECT_THROW(PatchList::ParseHeader(text, "1.0.0"), std::runtime_error) << text;
    }
    EXPECT_THROW(PatchList::ParseHeader("1.0.0\n", "1.0"), std::runtime_error);
}

TEST(PatchList, LabelsNest) {
    const std::string body = fmt::format(
        "Label: {0} {{ {1} 3 20480 0 77\r\n\tLabel: {2} {{ {3} 1 512 1 19 }} }} {1} 1 2 0 4294967295 {{ {2} 1 2 0 3 }}",
        A, B, C, D);
    const std::vector<BundleDownInfo> entries = {{A + "/" + B, 3, 20480, 0, 77},
                                                 {A + "/" + C + "/" + D, 1, 512, 1, 19},
                                                 {B, 1, 2, 0, 4294967295},
                                                 {A + "/" + C, 1, 2, 0, 3}};
    EXPECT_EQ(PatchList::ParseBody(body), entries);
    EXPECT_EQ(PatchList::ParseBody(PatchList::ParseHeader(PatchList::Write("1", {}, entries), "1").body), entries);
}

TEST(PatchList, AMalformedBodyIsRefusedWhole) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "Label: " + A + " { ";
    for (const std::string& body : {A + " 1 2 0", A + " 1 2 0 -3", A + " 1 99999999999 0 3", "{ " + A + " 1 2 0 3",
                                    "../" + A + " 1 2 0 3", "Label: .. { " + A + " 1 2 0 3 }", std::string("Label:"),
                                    std::string("}"), std::string("<html>\0</html>", 14), deep}) {
        EXPECT_FALSE(PatchList::ParseBody(body)) << body.substr(0, 100);
    }
}

TEST(PatchList, TheChecksumIsTheStartOfTheMd5LittleEndian) {
    EXPECT_EQ(PatchList::Checksum(AsBytes("abc")), 0x98500190u);  // RFC 1321: 90015098...
}

TEST(AssetNames, EverySegmentBecomesItsHmac) {
    const std::string text = "what do ya want for nothing?";  // RFC 2202, case 2
    const std::string digest = "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79";
    EXPECT_EQ(AssetNames::GetEncryptPathName(text + "/" + text, "Jefe"), digest + "/" + digest);
    EXPECT_EQ(AssetNames::GetEncryptPathName(text + "/", "Jefe"), digest + "/");
    EXPECT_EQ(AssetNames::GetEncryptPathName(""), "");
    EXPECT_NE(AssetNames::GetEncryptPathName("a"), AssetNames::HashedPath("a"));
    EXPECT_NO_THROW(AssetNames::HashedPath(std::string(100, 'x')));
    EXPECT_THROW(AssetNames::HashedPath(std::string(101, 'x')), std::length_error);
}

TEST(AssetCipher, GivesTheTextBackOrNothing) {
    EXPECT_EQ(AES::AESDecrypt256(AES::AESEncrypt256("털실").value()), "털실");
    EXPECT_FALSE(AES::AESDecrypt256("not Base64!"));
    EXPECT_FALSE(AES::AESDecrypt256("AAAA"));
}

TEST(BundleUpdate, SizesAreShownInTheLargestUnitThatFits) {
    EXPECT_EQ(BundleUpdate::GetFileSize(1023), "1023 Bytes");
    EXPECT_EQ(BundleUpdate::GetFileSize(1536), "1.5 KB");
    EXPECT_EQ(BundleUpdate::GetFileSize(1 << 30), "1.0 GB");
}

}  // namespace
