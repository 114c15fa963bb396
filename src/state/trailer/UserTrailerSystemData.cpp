/*
 * Keeps the trailers in a list whose positions serve as their indexes, so the order in which they
 * are added matters. The chosen and bought backgrounds are shared by all trailers.
 */
#include "state/trailer/UserTrailerSystemData.h"

#include <algorithm>

std::shared_ptr<UserTrailerData> UserTrailerSystemData::GetTrailerdata(int index) const {
    return index >= 0 && index < TrailerCount() ? trailerDataList[index] : nullptr;
}

void UserTrailerSystemData::SetTrailerData(const CampingCarInfo& campingCarInfo) {
    trailerDataList.push_back(std::make_shared<UserTrailerData>(campingCarInfo));
    // The backgrounds are read from the record of trailer 0 alone; a negative choice becomes 0.
    if (campingCarInfo.idx() != 0) return;
    backgroundIndex = std::max(campingCarInfo.backgroundidx(), 0);
    buyBackgrounds = BoughtMask(campingCarInfo.background());
}

bool UserTrailerSystemData::AddTrailer(int carIndex, int colorIndex) {
    const auto& trailer = trailerDataList.emplace_back(std::make_shared<UserTrailerData>(carIndex));
    trailer->SetColor(colorIndex);
    // The colour that a new trailer comes with counts as bought.
    trailer->ColorBuy(colorIndex);
    return true;
}

std::map<int, int> UserTrailerSystemData::GetPlaceYarns() const {
    std::map<int, int> places;
    for (int index = 0; index < TrailerCount(); ++index) {
        // An id of 0 or less means no yarn. If two trailers held the same yarn, the first would be
        // kept.
        if (const int yarnId = trailerDataList[index]->yarnPlaceData.yarnid; yarnId > 0) places.emplace(yarnId, index);
    }
    return places;
}
