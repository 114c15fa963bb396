// Composite formatting, as the translated texts use it: Format("{0:D2}:{1:D2}", minutes, seconds).
//
// A placeholder is {index[,width][:style]}; "{{" and "}}" stand for braces. The styles of numbers are Dn (at least n
// digits), Fn (n decimals), Nn (the same with thousands separators), Xn (hexadecimal) and patterns of '0', '#', ','
// and '.', such as "#,0" or "0.0". A float counts 7 significant digits and a double 15; halves round away from zero.
//
// The styles F, N and the patterns write their separators as the player's language does ("12,480" in English,
// "12.480" in Vietnamese); a plain {0} and D and X write the same in every language, for keys, paths and records.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// One value for a placeholder. It only refers to a text, which must outlive it. An enumerator counts as its number.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArg(Enum enumerator) : value(static_cast<int64_t>(enumerator)) {}
    FormatArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

// Nothing when the pattern is malformed or names a value that is not there.
std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArg> values);
// Throws std::invalid_argument instead.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> values);

template <class... Values>
std::optional<std::string> TryFormat(std::string_view pattern, const Values&... values) {
    return TryFormatList(pattern, std::initializer_list<FormatArg>{FormatArg(values)...});
}

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatList(pattern, std::initializer_list<FormatArg>{FormatArg(values)...});
}

// One value in one style: FormatValue(12480, "#,0") is "12,480", and FormatValue(0.1f) is "0.1".
std::string FormatValue(FormatArg value, std::string_view style = {});

// The language whose separators the styles of numbers write: "ko", "en", "zh", "ja", "vi" or any other locale name.
// Until it is set, and for a language that is not known, they are those of English.
void SetNumberLanguage(std::string_view code);
