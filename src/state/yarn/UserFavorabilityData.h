#pragma once

#include <array>
#include <map>

#include "data/Define.h"
#include "protocol/Protocol.h"

// How many more times today the player can win a yarn's favour: by touching the main yarn, in a trailer, or by gifts.
class UserFavorabilityData {
public:
    static constexpr int mainYarnMaxCount = 1;
    static constexpr int trailerMaxCount = 1;
    static constexpr int giftMaxCount = 3;

    // No touches are left, and all gifts.
    UserFavorabilityData() = default;
    explicit UserFavorabilityData(const OneMessage::DailyRefresh& dailyRefresh) { SetUserData(dailyRefresh); }

    void SetUserData(const OneMessage::DailyRefresh& dailyRefresh);
    void UpdateRemainCount(const OneMessage::YarnFavorability& favorabilityData);
    void SetMainYarnFavorabilityCount(int setValue) { mainYarnCount = setValue; }
    void SetTrailerFavorabilityCount(int carIdx, int setValue);

    int GetMainYarnCount() const { return mainYarnCount; }
    int GetTrailerCount(int carIndex) const;
    int GetGiftCount(int yarnId) const;
    bool CanMainYarn() const { return GetMainYarnCount() > 0; }
    bool CanTrailer(int carIndex) const { return GetTrailerCount(carIndex) > 0; }
    bool CanGift(int yarnId) const { return GetGiftCount(yarnId) > 0; }

private:
    int mainYarnCount = 0;
    std::array<int, Define::Trailer_MaxCount> trailerCounts{};
    std::map<int, int> giftCounts;
};
