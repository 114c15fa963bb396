#pragma once

#include <cstdint>
#include <string>

// Another player, as the friend lists show one.
struct FriendData {
    std::string uuid;
    std::string nickname;
    int yarnId = 0;  // the main yarn
    int64_t yarnExp = 0;
    int medals = 0;
    int seasonpass = 0;
    int topStageId = 0;
    int topItemStageId = 0;
    int topLineStageId = 0;
    int specialCount = 0;
    int64_t loginDate = 0;
    int trailerScore = 0;

    bool operator==(const FriendData&) const = default;
};
