/*
 * Converts between UTF-8 and code points and builds the text helpers on that. Most of them decode
 * the whole text, work on its characters and encode the result, so malformed input comes out as
 * replacement characters instead of failing. Compare ranks names in three passes, each reached
 * only when the one before ties.
 */
#include "engine/text/Unicode.h"

#include <algorithm>

#include <glib.h>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kNextLine = 0x85;

int Utf16Units(char32_t character) {
    return character > kLastSingleUnit ? 2 : 1;
}

// Maps one character to one, so the count never changes: "ß" stays as it is in upper case.
std::string MapCharacters(std::string_view text, gunichar (*map)(gunichar)) {
    std::u32string characters = Unicode::Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Unicode::Encode(characters);
}

// Splits each character into its base and marks, then drops the marks and the case, so "É" becomes
// "e".
std::u32string BaseLetters(std::string_view text) {
    std::u32string letters;
    for (const char32_t character : Unicode::Decode(text)) {
        gunichar parts[G_UNICHAR_MAX_DECOMPOSITION_LENGTH];
        const gsize count = g_unichar_fully_decompose(character, FALSE, parts, std::size(parts));
        for (gsize i = 0; i < count; ++i) {
            if (!g_unichar_ismark(parts[i])) letters += g_unichar_tolower(parts[i]);
        }
    }
    return letters;
}

}  // namespace

std::u32string Unicode::Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it
        const gunichar character = text[0] == '\0' ? 0 : g_utf8_get_char_validated(text.data(), std::ssize(text));
        // GLib reports broken or cut-off sequences as values that are no valid character, so this
        // one check catches both.
        const bool valid = g_unichar_validate(character);
        characters += valid ? character : kReplacement;
        // A bad sequence loses one byte at a time, so the loop always advances: the two bytes E2
        // 82 alone give two replacements.
        text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    }
    return characters;
}

std::string Unicode::Encode(char32_t character) {
    char bytes[6];
    return std::string(bytes, g_unichar_to_utf8(g_unichar_validate(character) ? character : kReplacement, bytes));
}

std::string Unicode::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += Encode(character);
    return text;
}

bool Unicode::IsValid(std::string_view text) {
    // An embedded NUL makes this false, although Decode accepts it as a character.
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

int Unicode::Utf16Length(std::string_view text) {
    int units = 0;
    for (const char32_t character : Decode(text)) units += Utf16Units(character);
    return units;
}

std::string Unicode::Utf16Prefix(std::string_view text, int units) {
    std::string prefix;
    for (const char32_t character : Decode(text)) {
        units -= Utf16Units(character);
        // With 2 units, "a" followed by an emoji gives "a": the emoji would bring the count to -1.
        // Zero units give an empty text.
        if (units < 0) break;
        prefix += Encode(character);
    }
    return prefix;
}

bool Unicode::IsWhiteSpace(char32_t character) {
    // GLib doesn't count these two as spaces.
    return g_unichar_isspace(character) || character == '\v' || character == kNextLine;
}

bool Unicode::IsLetter(char32_t character) {
    return g_unichar_isalpha(character);
}

bool Unicode::IsDigit(char32_t character) {
    return g_unichar_isdigit(character);
}

bool Unicode::IsControl(char32_t character) {
    return g_unichar_iscntrl(character);
}

bool Unicode::HasWhiteSpace(std::string_view text) {
    return std::ranges::any_of(Decode(text), IsWhiteSpace);
}

std::string Unicode::Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && IsWhiteSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsWhiteSpace(kept.back())) kept.remove_suffix(1);
    return Encode(kept);
}

std::string Unicode::ToLower(std::string_view text) {
    return MapCharacters(text, g_unichar_tolower);
}

std::string Unicode::ToUpper(std::string_view text) {
    return MapCharacters(text, g_unichar_toupper);
}

int Unicode::Compare(std::string_view a, std::string_view b) {
    // "résumé" comes before "resumes" here, since accents matter only between equal letters.
    if (const int byLetters = BaseLetters(a).compare(BaseLetters(b))) return byLetters;
    if (const int byAccents = ToLower(a).compare(ToLower(b))) return byAccents;
    // Swapped operands, because capitals have the smaller bytes. Zero is left for identical texts
    // only.
    return b.compare(a);  // lower case first
}
