#include <gtest/gtest.h>

#include "data/LanguageFile.h"
#include "foundation/Json.h"
#include "foundation/KeyValues.h"

namespace {

// What the records' reader makes of the same text, cut at the first record without the language.
std::optional<LanguageTexts> AsRecords(std::string_view text, int lngIdx) {
    try {
        LanguageTexts texts;
        for (const auto& [key, translate] : Json::Parse<std::vector<KeyToTranslate>>(text)) {
            if (lngIdx >= std::ssize(translate)) break;
            texts.emplace_back(key, translate[lngIdx]);
        }
        return texts;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::optional<LanguageTexts> Read(std::string_view text, int lngIdx) {
    try {
        return ReadLanguageFile(text, lngIdx);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

TEST(LanguageFileTest, ReadsAsTheRecordsReaderDoes) {
    const std::string_view files[] = {
        R"([{"key":"a","translate":["가","A"]},{"key":"b","translate":["나","B"]}])",
        R"([{"translate":["가","A"],"key":"a"}])",  // members in any order
        R"([{"key":"a","translate":["가","A"]},{"key":"b","translate":["나"]},{"key":"c","translate":["다","C"]}])",
        R"([{"key":"a","translate":["가","A"]},null,{"key":"c","translate":["다","C"]}])",
        R"([{"key":"a","translate":null},{"key":"b","translate":["나","B"]}])",
        R"([{"key":null,"translate":[null,null]}])",                                      // null keeps the defaults
        R"([{"key":"a","note":{"deep":[1,{"x":true}]},"translate":["가","A"],"id":7}])",  // other members skipped
        R"([{"key":"a","key":"b","translate":["x"],"translate":["가","A"]}])",            // the last of equal members
        " [ {\"key\" : \"a\" ,\n\t\"translate\":[ \"가\" ,\r\"A\" ] } ] ",  // space wherever JSON allows it
        R"([{"key":"a\"b\\c\/","translate":["\b\f\n\r\t","A\nB"]}])",       // the short escapes
        R"([{"key":"\u0061\ud83c\udf49","translate":["가","\u0041"]}])",    // and the long ones
        R"([{"key":"a","translate":["가","A"]},{}])",
        R"([{"key":"a","translate":[]}])",
        R"([{"key":"a","translate":["가","A"]},])",  // a comma before the end
        R"([{"key":"a","translate":["가","A"],}])",
        R"([{"key":"a","translate":["가","A",]}])",
        R"([{"key":"a" "translate":["가","A"]}])",
        R"([{"key":"a","translate":["가","A"]})",  // cut short
        R"([{"key":"a","translate":["가","A)",
        R"([{"key":"a\x","translate":["가","A"]}])",                     // a broken escape
        "[{\"key\":\"a\tb\",\"translate\":[\"가\",\"A\"]}]",             // a control character
        "[{\"key\":\"a\",\"translate\":[\"\xEA\xB0\",\"A\"]}]",          // a letter cut short
        "[{\"key\":\"a\",\"translate\":[\"\xC0\xAF\",\"A\"]}]",          // an overlong form
        "[{\"key\":\"a\",\"translate\":[\"\xED\xA0\x80\",\"A\"]}]",      // a surrogate
        "[{\"key\":\"a\",\"translate\":[\"\xF4\x90\x80\x80\",\"A\"]}]",  // past U+10FFFF
        "[{\"key\":\"a\",\"translate\":[\"\xF0\x9F\x8D\x89\xE2\x9C\x82\",\"A\"]}]",
        "\xEF\xBB\xBF[{\"key\":\"a\",\"translate\":[\"가\",\"A\"]}]",  // a byte order mark
        R"(null)",
        R"([])",
        R"([{"key":"a","translate":["가","A"]},{"key":"b","translate":["나"]}, oops])",  // broken after the cut
        R"([{"key":"a","translate":["가","A"]}]{})",
        R"([{"key":1,"translate":["가","A"]}])",
        R"([{"key":"a","translate":["가",2]}])",
        R"([{"key":"a","translate":["가",["A"]]}])",
        R"([{"key":"a","translate":{"0":"가"}}])",
        R"([{"key":["a"],"translate":["가","A"]}])",
        R"([["a"]])",
        R"({"key":"a"})",
        R"("a")",
        "",
    };
    for (const std::string_view file : files) {
        for (const int lngIdx : {0, 1, 5}) {
            EXPECT_EQ(Read(file, lngIdx), AsRecords(file, lngIdx)) << file << " in language " << lngIdx;
        }
    }
}

TEST(LanguageFileTest, ADeepNestingFailsTheFile) {
    const std::string deep =
        R"([{"key":"a","translate":["가","A"],"x":)" + std::string(70, '[') + std::string(70, ']') + "}]";
    EXPECT_THROW(ReadLanguageFile(deep, 0), FormatError);
    EXPECT_EQ(AsRecords(deep, 0), std::nullopt);
}

}  // namespace
