/*
 * Holds the message schema to its wire format and to the pairing of kinds with sub-messages.
 * Text-format messages are serialized and compared byte by byte, two tests walk through the whole
 * range of kinds with BodyField and KindOfBody, and the last ones cover HasBody and the JSON form.
 * A renumbered field or kind shows up here as changed bytes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "protocol/Protocol.h"

namespace {

std::string Hex(const std::string& bytes) {
    // The bytes are copied to uint8_t because a char may be signed, and values from 0x80 up would
    // then print as negative numbers.
    return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), " "));
}

TEST(Protocol, EncodesToTheBytesThatPeersExpect) {
    // A tag is the field number times 8 plus the wire type: 5A is 90, so field 11 with a length.
    // An empty sub-message still writes its tag and a zero length, and the stageId of -1 takes ten
    // bytes. Field numbers need not follow the kinds: SERVEREXIT is kind 401 in field 402,
    // SERVERINFO is kind 402 in field 401.
    const std::pair<const char*, const char*> cases[] = {
        {"type: VERSIONCHECK versionCheck { version: 202209200 }", "08 01 5A 05 08 B0 EF B5 60"},
        {"type: PING ping {}", "08 E7 07 BA 3E 00"},
        {"type: ACCOUNTCHECKEXTEND", "08 04"},
        {"type: LOBBYCHECK lobbyCheck {}", "08 38 92 04 00"},
        {"type: DELACCOUNT delaccount {}", "08 C0 01 82 0C 00"},
        {"type: STAGESTART stageStart { stageId: 5 unlimitedItemId: [30001, 30002] }",
         "08 15 FA 01 0A 08 05 1A 06 B1 EA 01 B2 EA 01"},
        {"type: STAGESTART result: RESULT_EXPIRED_UNLIMITED_ITEM", "08 15 10 71"},
        {"type: PLAYEDSTAGERESET playedStageReset { stageId: -1 }", "08 1B AA 02 0B 08 FF FF FF FF FF FF FF FF FF 01"},
        {"type: SERVEREXIT serverExit {}", "08 91 03 92 19 00"},
        {"type: SERVERINFO serverInfo {}", "08 92 03 8A 19 00"},
        {"type: BATTLEJOIN battleJoin { block: [1, 2] }", "08 D4 01 9A 0D 04 52 02 01 02"},
    };
    for (const auto& [text, bytes] : cases) {
        OneMessage message;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        EXPECT_EQ(Hex(message.SerializeAsString()), bytes) << text;
    }
}

TEST(Protocol, EveryKindButThreeHasItsOwnSubMessage) {
    std::vector<OneMessage::Type> bare;
    std::set<const google::protobuf::Descriptor*> bodies;
    for (int value = OneMessage::Type_MIN; value <= OneMessage::Type_MAX; ++value) {
        // The numbers of the kinds have gaps, which the loop steps over before it casts.
        if (!OneMessage::Type_IsValid(value)) continue;
        const auto kind = static_cast<OneMessage::Type>(value);
        if (const auto* field = BodyField(kind)) {
            bodies.insert(field->message_type());
        } else {
            bare.push_back(kind);
        }
    }
    EXPECT_THAT(bare, testing::ElementsAre(OneMessage::NONE, OneMessage::LOGOUT, OneMessage::SERVERINIT));
    // The set holds distinct message types, so two kinds that shared one would lower the count.
    EXPECT_EQ(bodies.size(), 108u);
}

TEST(Protocol, EachSubMessageTypeNamesTheOneKindThatCarriesIt) {
    for (int value = OneMessage::Type_MIN; value <= OneMessage::Type_MAX; ++value) {
        if (!OneMessage::Type_IsValid(value)) continue;
        const auto kind = static_cast<OneMessage::Type>(value);
        if (const auto* field = BodyField(kind)) EXPECT_EQ(KindOfBody(*field->message_type()), kind) << field->name();
    }
    // ItemContent is a message of the schema but no kind's body, and asking for its kind throws
    // instead of answering with a default.
    EXPECT_THROW(KindOfBody(*ItemContent::descriptor()), std::invalid_argument);
}

TEST(Protocol, OnlyTheSubMessageOfItsKindCountsAsABody) {
    OneMessage message;
    message.set_type(OneMessage::VERSIONCHECK);
    // Calling a mutable accessor is enough to make a sub-message present, even if it stays empty.
    // The login does not count here because the type asks for another one.
    message.mutable_login();
    EXPECT_FALSE(HasBody(message));
    message.mutable_versioncheck();
    EXPECT_TRUE(HasBody(message));
}

TEST(Protocol, TheTextFormUsesTheSchemasNames) {
    OneMessage message;
    message.set_type(OneMessage::PING);
    message.mutable_ping()->set_timems(5);
    // TimeMs keeps the capitals of the schema, though its C++ accessor is in lower case, and the 5
    // is quoted because the JSON form of protobuf writes 64-bit integers as strings.
    EXPECT_EQ(ToJsonText(message), R"({"type":"PING","ping":{"TimeMs":"5"}})");
}

}  // namespace
