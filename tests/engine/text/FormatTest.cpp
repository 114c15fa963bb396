/*
 * Pins how numbers and patterns are written as text, how the language changes their separators,
 * and how Unicode text is measured, cut, trimmed and ordered. The number language is shared state
 * that outlasts a call, so the test that changes it sets it back to English.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/text/Format.h"
#include "engine/text/Unicode.h"

TEST(Format, WritesNumbersInEveryStyle) {
    // Halves round up here, and by their decimal digits: 2.675f is stored slightly below 2.675 and
    // still gives 2.68. A negative that rounds to zero loses its sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0, "", "0"},
        {-120, "", "-120"},
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {1234567, "#,0", "1,234,567"},
        {0, "#,0", "0"},
        {-999, "N0", "-999"},
        {999.5f, "N0", "1,000"},
        {0.25f, "F1", "0.3"},
        {2.675f, "F2", "2.68"},
        {-0.04f, "0.0", "0.0"},
        {0.05f, "0.0", "0.1"},
        {12.5f, "0.", "13"},
        {1.5f, "0.##", "1.5"},
        {0.1f, "", "0.1"},
        {0.f, "", "0"},
        {1.f / 3, "", "0.3333333"},
        {1e7f, "", "1E+07"},
        {0.1 + 0.2, "", "0.3"},
        {255, "X4", "00FF"},
    };
    for (const auto& [value, style, expected] : cases) EXPECT_EQ(FormatValue(value, style), expected);
}

TEST(Format, SeparatesDigitsAsThePlayersLanguageDoes) {
    struct Case {
        const char* language;
        const char* grouped;  // "{0:#,0} / {1:N2} / {2:F1} / {0}"
    };
    const Case cases[] = {
        {"en", "X12,480 / 1,234.50 / 0.3 / 12480"}, {"ko", "X12,480 / 1,234.50 / 0.3 / 12480"},
        {"zh", "X12,480 / 1,234.50 / 0.3 / 12480"}, {"ja", "X12,480 / 1,234.50 / 0.3 / 12480"},
        {"vi", "X12.480 / 1.234,50 / 0,3 / 12480"},
    };
    for (const Case& test : cases) {
        SetNumberLanguage(test.language);
        EXPECT_EQ(Format("X{0:#,0} / {1:N2} / {2:F1} / {0}", 12480, 1234.5, 0.25f), test.grouped) << test.language;
        EXPECT_EQ(FormatValue(7, "D2"), "07") << test.language;
    }
    SetNumberLanguage("en");
}

TEST(Format, FillsPlaceholdersInAnyOrder) {
    EXPECT_EQ(Format("{1}: {0:D2}/{0,3} {{x}}", 5, std::string("양")), "양: 05/  5 {x}");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, SignalsAPatternThatItCannotFill) {
    // The one argument is 1.5f, so {1} names none, and D2, a style for whole numbers, does not
    // suit it.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{a}", "{-1}", "{0:D2}", "{0:Q}"}) {
        EXPECT_FALSE(TryFormat(pattern, 1.5f)) << pattern;
    }
    EXPECT_THROW(Format("{0}"), std::invalid_argument);
}

TEST(Unicode, CountsAndCutsInUtf16Units) {
    // The letters take 1, 1 and 2 units. A cut at 3 would split the last one, so it is left out
    // whole.
    EXPECT_EQ(Unicode::Utf16Length("a양🧶"), 4);
    EXPECT_EQ(Unicode::Utf16Prefix("a양🧶", 3), "a양");
    EXPECT_EQ(Unicode::Decode("a\xE2\x82"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(Unicode::Trim("\u3000a b\r\n"), "a b");
}

TEST(Unicode, OrdersNamesByLettersBeforeCaseAndAccents) {
    // Émile comes before eve because m sorts before v once the accent is set aside.
    std::vector<std::string> names = {"Zoe", "Émile", "anna", "가", "Anna", "eve"};
    std::ranges::sort(names, [](const auto& a, const auto& b) { return Unicode::Compare(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"anna", "Anna", "Émile", "eve", "Zoe", "가"}));
}
