// One player's result on a stage, as the game server lists those of the friends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct StageFriendData {
    std::string uuid;
    int score = 0;  // points; in the line world, milliseconds of play
    int64_t clearDate = 0;
    std::vector<int> topStages;  // the furthest stage of each world in which the player has one

    // Reads "uuid,score,date,a/b/c" texts, and skips those of any other form.
    static std::vector<StageFriendData> ParseAll(std::span<const std::string> texts);

    // The best first, and of equal scores the earlier.
    static void Sort(std::vector<StageFriendData>& entries, bool lowestWins);
};
