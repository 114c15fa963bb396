// The words that nicknames and the titles of player-made stages must not contain, and the other rules of a nickname.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Record.h"

struct NicknameFilter {
    enum class Verdict { Empty, BadCharacter, BadWord, BadLength, Ok };

    static constexpr int kMinLength = 2;  // in UTF-16 units
    static constexpr int kMaxLength = 8;

    std::vector<std::string> filterList;
    RECORD("NicknameFilter", filterList)

    // The built-in list; an empty one when that can't be read.
    static NicknameFilter Load();

    static bool IsAllowed(char32_t character);
    // Upper and lower case differ.
    bool HasBadWord(std::string_view text) const;
    // The first rule that the name breaks, in the order of the verdicts.
    Verdict Check(std::string_view name) const;
};
