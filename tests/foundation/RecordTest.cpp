/*
 * Tests how records are converted to and from a binary stream and JSON. One struct with many kinds
 * of member goes through both formats, hand-written streams pin down the binary layout, and
 * damaged or exaggerated input must be refused without a crash. The binary reader reports failure
 * by returning false, while Json::Parse throws FormatError, with a message that names the entry at
 * fault.
 */
#include <gmock/gmock.h>

#include "data/tables/ShopTables.h"
#include "data/tables/YarnTables.h"
#include "foundation/TavikConverter.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Everything {
    bool flag = false;
    int64_t ticks = 0;
    float rate = 0;
    std::string text;
    Bytes bytes;
    RecordArray<bool> flags;
    std::vector<YarnData> yarns;
    std::map<std::string, int> counts;
    std::map<YarnKinds, RecordArray<PotionData>> potions;
    std::vector<std::shared_ptr<ShopData>> offers;
    Color color;
    // The conversions know the members through this list, so a new member has to be added here as
    // well to be covered.
    RECORD("Everything", flag, ticks, rate, text, bytes, flags, yarns, counts, potions, offers, color)
};

// The text is longer in bytes than in characters: two Korean syllables take 6 bytes in UTF-8,
// which with the 200 dots makes 206 bytes for 202 characters.
const std::string kEverything = R"({
    "flag": true, "ticks": -5000000000, "rate": 0.5, "text": "털실)" +
                                std::string(200, '.') + R"(",
    "bytes": [0, 255], "flags": [true, false], "counts": {"7": 1, "b": 2}, "color": "#ff000080",
    "yarns": [{"id": 1, "abilityID": [[1, 2, 3], [4, 5, 6]], "rate": "High"}, {"id": 2, "kinds": 20}],
    "potions": {"Fruit": [{"id": 9}], "2": []},
    "offers": [{"shopID": 1}, {"$type": "EventShopData", "shopID": 2, "eventStoreType": "FIRST"}]
})";

Everything Sample() {
    // Strict mode refuses unknown members, so a misspelt name in the text above fails here instead
    // of being skipped.
    return Json::Parse<Everything>(kEverything, Json::Mode::Strict);
}

// The s suffix keeps the zero bytes. Without it the string would end at the first one, which is
// its very first byte.
const std::string kHeader = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s;

TEST(Record, SurvivesBothFormatsWithEveryKindOfMember) {
    Everything read;
    ASSERT_TRUE(TavikConverter::Deserialize(TavikConverter::Serialize(Sample()), read));
    // The second trip starts from what the binary format returned, so a loss in either format
    // shows in the comparison below.
    read = Json::Parse<Everything>(Json::ToText(read));

    EXPECT_EQ(Json::ToText(read), Json::ToText(Sample()));
    // Both sides of the comparison above pass through ToText, where a common loss would go
    // unnoticed, so some values are checked directly. This one does not fit in 32 bits.
    EXPECT_EQ(read.ticks, -5000000000);
    EXPECT_EQ(read.yarns.at(0).abilityID.at(1).at(0), 4);
    EXPECT_EQ(read.yarns.at(0).rate, YarnRate::High);
    EXPECT_EQ(read.potions.at(YarnKinds::Fruit).at(0).id, 9);
    // The offer without a $type must stay a plain ShopData, and the one that names EventShopData
    // must come back as that type, though both are held by base pointers.
    EXPECT_FALSE(std::dynamic_pointer_cast<EventShopData>(read.offers.at(0)));
    EXPECT_EQ(dynamic_cast<EventShopData&>(*read.offers.at(1)).eventStoreType, EventStoreType::FIRST);
}

TEST(Record, IsWrittenInThePublishedLayout) {
    // A hex escape runs on for as long as hex digits follow, so text that begins with a digit or a
    // letter from a to f needs a literal of its own after one.
    const std::string expected = kHeader +
                                 "\x0c\x02\0\0\0\x09Tasselkin"
                                 "\x05\x01\0\0\0\x0eKeyToTranslate\x02\0\0\0\x03key\x09translate\x01\x06\x02\0\0\0"
                                 "\x06\x03\0\0\0\x01k\x09\x04\0\0\0"
                                 "\x11\x04\0\0\0\x01\0\0\0\x06\x05\0\0\0\x02hi\x0b"s;
    EXPECT_EQ(AsText(TavikConverter::Serialize(KeyToTranslate{"k", {"hi"}})), expected);
}

TEST(Record, ReadsAListFromAnotherWriter) {
    // Forward references, spare capacity, another class name, members in another order, and one object used twice.
    const std::string stream =
        kHeader +
        "\x04\x01\0\0\0\x04List\x03\0\0\0\x06_items\x05_size\x08_version\x05\x00\x00\x08\x08"
        "\x09\x02\0\0\0\x02\0\0\0\x07\0\0\0"
        "\x10\x02\0\0\0\x04\0\0\0\x09\x03\0\0\0\x09\x03\0\0\0\x0d\x02"
        "\x0c\x09\0\0\0\x03Lib"
        "\x05\x03\0\0\0\x04Pair\x02\0\0\0\x05value\x03key\x00\x00\x08\x08\x09\0\0\0\x2a\0\0\0\x07\0\0\0"
        "\x0b trailing bytes"s;
    std::vector<KeyToIntegerValue> list;
    ASSERT_TRUE(TavikConverter::Deserialize(AsBytes(stream), list));
    // Both entries come from the one shared object. Its members are matched by name, since value
    // precedes key in the stream, and neither the other class name nor the bytes after the end
    // matter.
    EXPECT_EQ(Json::ToText(list), R"([{"key":7,"value":42},{"key":7,"value":42}])");
}

TEST(Record, RefusesAnotherRootType) {
    // The target is taken by value, so a temporary can state the wanted type and each call starts
    // with its own.
    const auto readsAs = [](const auto& written, auto read) {
        return TavikConverter::Deserialize(TavikConverter::Serialize(written), read);
    };
    EXPECT_FALSE(readsAs(std::map<int, int>{{1, 2}}, std::vector<int>()));
    EXPECT_FALSE(readsAs(std::vector<int>{1}, std::map<int, int>()));
    EXPECT_FALSE(readsAs(std::vector<AbilityData>(1), std::vector<YarnData>()));
    EXPECT_FALSE(readsAs(KeyToStringValue(), KeyToIntegerValue()));
    // The matching pair shows that the refusals above are due to the types and not to the helper.
    EXPECT_TRUE(readsAs(RecordArray<int>{1}, RecordArray<int>()));
}

TEST(Record, RefusesCutStreamsAndSurvivesDamagedOnes) {
    const Bytes stream = TavikConverter::Serialize(Sample());
    for (size_t at = 0; at < stream.size(); at += 3) {
        // Starts with flag set, so the check after the refusal proves that a failed read resets
        // the target instead of leaving old or half-read values.
        Everything read{.flag = true};
        ASSERT_FALSE(TavikConverter::Deserialize(ByteView(stream).first(at), read)) << at;
        ASSERT_FALSE(read.flag);

        Bytes damaged = stream;
        // The position grows by 3, so odd and even places alternate and both values are used.
        damaged[at] = at % 2 ? 0x7f : 0xff;
        // A damaged stream may still be readable, so either result is accepted and only an
        // exception fails the test.
        ASSERT_NO_THROW(TavikConverter::Deserialize(damaged, read)) << at;
    }
}

TEST(Record, RefusesStreamsThatClaimMoreThanTheyHold) {
    // Chains 99,999 records, each with its own id, to such a depth that a reader recursing without
    // a limit could exhaust the stack.
    std::string deep;
    for (int id = 1; id < 100000; ++id)
        deep += "\x10" + std::string(AsText(TavikConverter::StructureToByte(id))) + "\x01\0\0\0"s;

    for (const std::string& body : {
             "\x0f\x01\0\0\0\xff\xff\xff\x7f\x08"s,                        // two billion numbers
             "\x10\x01\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f"s,        // two billion nulls
             "\x07\x01\0\0\0\x02\x02\0\0\0\0\0\x01\0\0\0\x01\0\x02\x0a"s,  // 65536 by 65536
             "\x06\x01\0\0\0\xff\xff\xff\xff\x07"s,                        // a string of two gigabytes
             "\x10\x01\0\0\0\x01\0\0\0\x09\x01\0\0\0"s,                    // an array that holds itself
             deep,
         }) {
        std::vector<std::vector<int>> read;
        EXPECT_FALSE(TavikConverter::Deserialize(AsBytes(kHeader + body + "\x0b"), read));
    }
}

TEST(Record, JsonKeepsDefaultsAndNamesTheEntryAtFault) {
    // Outside strict mode the unknown member is skipped and the absent one keeps its default.
    EXPECT_EQ(Json::Parse<KeyToStringValue>(R"({"key": "k", "extra": 1})").value, "");
    EXPECT_FALSE(Json::TryParse<KeyToStringValue>(std::string(100000, '[')));
    // Brackets within a text, after an escaped quote too, do not count as nesting.
    const std::string brackets = std::string(100, '[') + "\\\" " + std::string(100, '{');
    // The text holds 200 opening brackets, which must not trip the limit that refuses the nested
    // ones above.
    EXPECT_EQ(Json::Parse<KeyToStringValue>(R"({"key": ")" + brackets + R"(", "value": "v"})").value, "v");
    EXPECT_EQ(JsonHelper::FromJson<KeyToIntegerValue>(R"({"datas": [{"key": 4}]})").at(0).key, 4);

    // Each message has to point at the spot: in the first case the empty entry 0 is valid, so the
    // path names yarns[1]. A 256 is one more than a byte can hold.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"yarns": [{}, {"rate": "Rare"}]})", ".yarns[1].rate: YarnRate has no value"},
        {R"({"yarns": [{"idd": 1}]})", "no member \"idd\""},
        {R"({"bytes": [256]})", "256 does not fit"},
        {R"({"ticks": 1.5})", "1.5 does not fit"},
        {R"({"counts": {"a": 1, "a": 2}})", "\"a\" occurs twice"},
    };
    for (const auto& [text, message] : faults) {
        EXPECT_THAT([&] { Json::Parse<Everything>(text, Json::Mode::Strict); },
                    ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

}  // namespace
