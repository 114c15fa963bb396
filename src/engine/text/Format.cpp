/*
 * Fills patterns such as "{0} of {1,6:N1}" from a list of values. TryFormatList copies the plain
 * text and hands the inside of each placeholder to WritePlaceholder, which splits it and has
 * WriteValue turn the value into text. Finite numbers first become a Decimal, so that integers,
 * floats and doubles share one rounding and layout in Write. A bad placeholder or style comes back
 * as an empty optional, which FormatList and FormatValue turn into an exception. SetNumberLanguage
 * changes the separators that later localized numbers use.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace {

// A float printed to 7 digits hides its binary remainder: 0.1f reads 0.1, where 15 digits would
// give 0.100000001490116.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 19;
constexpr int kDefaultDecimals = 2;
constexpr int kLargestCount = 999;  // of a width, an index or a number of digits
constexpr int kSmallestPlainExponent = -4;

// A number as decimal digits, so that rounding sees the digits that a reader would: 0.digits × 10^point.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Where the decimal point stands, counted from the first digit: trailing zeros aside, 1234.5
    // has "12345" and 4, and 0.05 has "5" and -1.
    int point = 0;
    int precision = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    // Rounds halves away from zero on the decimal digits: 1.005 to two places gives 1.01, though
    // the double lies just below 1.005. `kept` counts the digits that stay and may be negative, as
    // for 0.0004 to two places, where no digit remains and the number is zero.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!up) return;
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        // No digit is left to raise, so the carry becomes a new first digit: 0.996 to two places
        // drops to "" and ends as 0.1 × 10^1, which is 1.00.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool localized = false;  // with the separators of the player's language
};

struct Separators {
    std::string group = ",";
    std::string decimal = ".";
};

const Separators kInvariant;
// Strings, since a separator may take several bytes in UTF-8. No lock guards this, so setting the
// language must not overlap formatting on another thread.
Separators local;

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || count < -kLargestCount || count > kLargestCount) return std::nullopt;
    return count;
}

Decimal ToDecimal(int64_t number) {
    std::string digits = std::to_string(number);
    if (number < 0) digits.erase(0, 1);
    return {number < 0, digits, static_cast<int>(digits.size()), kIntegerDigits};
}

Decimal ToDecimal(double number, int precision) {
    // The exponent form gives one digit, a point and the rest: 1234.5 to 7 digits is
    // "1.234500e+03", which becomes "1234500" with the point at 3 + 1 = 4.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), precision - 1);
    const size_t exponent = text.find('e');
    return {number < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1, precision};
}

std::string Write(Decimal number, const Layout& layout) {
    const Separators& separators = layout.localized ? local : kInvariant;
    // Rounding comes before the sign, so that -0.001 to two places is written 0.00 and not -0.00.
    number.RoundTo(layout.mostDecimals);
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    const int wholeDigits = std::max(number.IsZero() ? 0 : number.point, layout.leastWholeDigits);
    for (int left = wholeDigits; left > 0; --left) {
        text += number.DigitAt(number.point - left);
        // A separator follows when a multiple of three digits is still to come, as after the 1 and
        // the 4 in 1,234,567.
        if (layout.grouped && left > 1 && left % 3 == 1) text += separators.group;
    }
    int decimals = layout.mostDecimals;
    while (decimals > layout.leastDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += separators.decimal;
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string WriteGeneral(Decimal number) {
    const int exponent = number.point - 1;
    // A double stays plain from 0.0001 to just below 1E+15; 0.00001 becomes 1E-05.
    if (exponent >= kSmallestPlainExponent && exponent < number.precision) {
        return Write(number, {.mostDecimals = std::max(number.precision - number.point, 0)});
    }
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(number, {.mostDecimals = number.precision}), exponent);
}

std::string WritePattern(const Decimal& number, std::string_view style) {
    // Text before the first and after the last of these characters is kept as it stands. "#,##0.0#
    // m" asks for grouping, at least one whole digit and one or two decimals: 1234.5 becomes
    // "1,234.5 m" with the default separators.
    const size_t first = style.find_first_of("0#.");
    if (first == std::string_view::npos) return std::string(style);
    const size_t end = style.find_last_of("0#.") + 1;
    const std::string_view pattern = style.substr(first, end - first);
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // Without a point the start would lie one past the end, where substr throws, so it is held to
    // the size.
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    const Layout layout{.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                        .mostDecimals = static_cast<int>(decimals.size()),
                        .grouped = whole.find(',') != std::string_view::npos,
                        .localized = true};
    return fmt::format("{}{}{}", style.substr(0, first), Write(number, layout), style.substr(end));
}

std::optional<std::string> WriteNumber(const Decimal& number, const int64_t* integer, std::string_view style) {
    if (style.empty()) return WriteGeneral(number);
    const std::optional<int> count = ParseCount(style.substr(1));
    // A letter alone or with a count is a standard style, as "N1" is. Anything else is a pattern,
    // so "km" is written as it stands, while "Q" gives none.
    const bool standard = std::isalpha(static_cast<unsigned char>(style[0])) && (style.size() == 1 || count >= 0);
    if (!standard) return WritePattern(number, style);

    const int decimals = count.value_or(kDefaultDecimals);
    switch (std::toupper(style[0])) {
        case 'G': return WriteGeneral(number);
        case 'F': return Write(number, {1, decimals, decimals, false, true});
        case 'N': return Write(number, {1, decimals, decimals, true, true});
        case 'D':
            // D pads with zeros, so D5 writes 42 as 00042. It takes integers only, as X does: a
            // float or double gives none.
            if (!integer) return std::nullopt;
            return Write(number, {.leastWholeDigits = std::max(count.value_or(1), 1)});
        case 'X':
            if (!integer) return std::nullopt;
            return fmt::format(fmt::runtime(style[0] == 'X' ? "{:0{}X}" : "{:0{}x}"), *integer, count.value_or(1));
        default: return std::nullopt;
    }
}

std::string Utf8(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
    std::string text;
    return symbols.getConstSymbol(symbol).toUTF8String(text);
}

std::optional<std::string> WriteValue(const FormatArg& argument, std::string_view style) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
    if (const auto* integer = std::get_if<int64_t>(&argument.value)) {
        return WriteNumber(ToDecimal(*integer), integer, style);
    }
    const float* single = std::get_if<float>(&argument.value);
    const double number = single ? *single : std::get<double>(argument.value);
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return WriteNumber(ToDecimal(number, single ? kFloatDigits : kDoubleDigits), nullptr, style);
}

// Cuts `text` at the separator and returns what followed it.
std::string_view CutOff(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::optional<std::string> WritePlaceholder(std::string_view inside, std::span<const FormatArg> values) {
    // The style is cut off first, since it may hold commas: "0,8:#,##0" gives index 0, width 8 and
    // the style "#,##0".
    const std::string_view style = CutOff(inside, ':');
    const std::string_view widthText = CutOff(inside, ',');
    const std::optional<int> index = ParseCount(inside);
    const std::optional<int> width = widthText.empty() ? 0 : ParseCount(widthText);
    if (!index || !width || *index < 0 || *index >= std::ssize(values)) return std::nullopt;

    const std::optional<std::string> text = WriteValue(values[*index], style);
    if (!text || *width == 0) return text;
    return *width < 0 ? fmt::format("{:<{}}", *text, -*width) : fmt::format("{:>{}}", *text, *width);
}

}  // namespace

std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArg> values) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
            // A doubled brace stands for one: "{{0}}" gives "{0}" and uses no value.
            result += letter;
            ++i;
        } else {
            const size_t close = pattern.find('}', i);
            if (letter == '}' || close == std::string_view::npos) return std::nullopt;
            const std::optional<std::string> text = WritePlaceholder(pattern.substr(i + 1, close - i - 1), values);
            if (!text) return std::nullopt;
            result += *text;
            i = close;
        }
    }
    return result;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> values) {
    if (auto text = TryFormatList(pattern, values)) return std::move(*text);
    throw std::invalid_argument(fmt::format("Cannot format \"{}\" with {} values", pattern, values.size()));
}

std::string FormatValue(FormatArg value, std::string_view style) {
    if (auto text = WriteValue(value, style)) return std::move(*text);
    throw std::invalid_argument(fmt::format("Cannot format a value in the style \"{}\"", style));
}

void SetNumberLanguage(std::string_view code) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(std::string(code).c_str()), status);
    // U_FAILURE passes over ICU's warnings, such as the use of a fallback locale, so only an error
    // brings back the default separators.
    if (U_FAILURE(status)) {
        local = kInvariant;
        return;
    }
    local = {Utf8(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol),
             Utf8(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)};
}
