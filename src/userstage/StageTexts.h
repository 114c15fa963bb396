#pragma once
// The texts that the screens of player-made stages share.

#include <string>
#include <string_view>

#include "engine/core/Event.h"

class StageTexts {
public:
    static std::string Difficulty(int difficulty);
    // The name, unless the account has been deleted.
    static std::string Author(const std::string& userName);
    // "Season N winners", for a season counted from 0.
    static std::string Winners(int season);

    // Both show the text of a key.
    static void Toast(std::string_view key);
    static void Popup(std::string_view key, Action onAnswer = {});
};
