// Every text is UTF-8. These helpers look at its characters; a malformed byte reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

class Unicode {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view characters);
    static std::string Encode(char32_t character);
    static bool IsValid(std::string_view text);

    // Limits on names and titles count UTF-16 units, in which an emoji is two.
    static int Utf16Length(std::string_view text);
    // The longest start of the text that has at most that many units and splits no character.
    static std::string Utf16Prefix(std::string_view text, int units);

    static bool IsWhiteSpace(char32_t character);
    static bool IsLetter(char32_t character);
    static bool IsDigit(char32_t character);
    static bool IsControl(char32_t character);
    static bool HasWhiteSpace(std::string_view text);

    static std::string Trim(std::string_view text);
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);

    // The order of a list of names: by letters first, then accents, then case. Negative when `a` comes first.
    static int Compare(std::string_view a, std::string_view b);
};
