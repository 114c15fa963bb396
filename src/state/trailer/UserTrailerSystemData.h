#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/Protocol.h"
#include "state/trailer/UserTrailerData.h"

// The player's trailers, with their common background and score.
class UserTrailerSystemData {
public:
    // By car index.
    std::vector<std::shared_ptr<UserTrailerData>> trailerDataList;
    // The server has tallied scores that the player has not seen yet.
    bool isCalculateCampingCarScore = false;
    int totalScore = 0;
    int backgroundIndex = 0;
    uint8_t buyBackgrounds = 0;  // a bit per background

    int TrailerCount() const { return static_cast<int>(trailerDataList.size()); }
    // Null for a trailer that the player doesn't have.
    std::shared_ptr<UserTrailerData> GetTrailerdata(int index) const;

    // Both append a trailer.
    void SetTrailerData(const CampingCarInfo& campingCarInfo);
    bool AddTrailer(int carIndex, int colorIndex);
    void Clear() { trailerDataList.clear(); }

    // The car index of every placed yarn, by yarn id.
    std::map<int, int> GetPlaceYarns() const;
    bool IsPlaceYarn(int yarnId) const { return GetPlaceYarns().contains(yarnId); }

    void SetBackground(int bgIndex) { backgroundIndex = bgIndex; }
    void BackgroundBuy(int bgIndex) { buyBackgrounds = WithBought(buyBackgrounds, bgIndex); }
};
