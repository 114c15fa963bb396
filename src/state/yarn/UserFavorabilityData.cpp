/*
 * Keeps the remaining favour chances of the day. SetUserData turns the used counts of the daily
 * texts into remaining ones, while UpdateRemainCount stores a remaining count as it comes.
 */
#include "state/yarn/UserFavorabilityData.h"

#include "foundation/Lookup.h"
#include "foundation/TextFields.h"

namespace {

// The values are compared with the type number in the server's message, so their order must stay.
enum FavorabilityType { kMainYarn, kTrailer, kGift };

bool IsTrailerIndex(int index) {
    return index >= 0 && index < Define::Trailer_MaxCount;
}

}  // namespace

// The texts count what has been used: "mainYarn/trailer:used,..." and "yarn:used,...", with "-1" for an empty list.
void UserFavorabilityData::SetUserData(const OneMessage::DailyRefresh& dailyRefresh) {
    const TextFields touches(dailyRefresh.dailyfavorabilitydata(), '/');
    // A text without both parts leaves the touch counts as they were.
    if (const auto mainYarnUsed = touches.Number(0); mainYarnUsed && touches.size() > 1) {
        mainYarnCount = mainYarnMaxCount - *mainYarnUsed;
        // Trailers that the text doesn't name keep the full count. With "1/2:1", the main yarn has
        // 1 - 1 = 0 left, trailer 2 has 0 and the others have 1.
        trailerCounts.fill(trailerMaxCount);
        ForEachPair(touches[1], ',', ':', [&](int trailer, int used) {
            SetTrailerFavorabilityCount(trailer, GetTrailerCount(trailer) - used);
        });
    }
    ForEachPair(dailyRefresh.dailyfavorabilitygiftdata(), ',', ':',
                [&](int yarnId, int used) { giftCounts[yarnId] = giftMaxCount - used; });
}

void UserFavorabilityData::UpdateRemainCount(const OneMessage::YarnFavorability& favorabilityData) {
    const int remaining = favorabilityData.remainingcount();
    switch (favorabilityData.type()) {
        case kMainYarn: mainYarnCount = remaining; break;
        case kTrailer: SetTrailerFavorabilityCount(favorabilityData.campingcarid(), remaining); break;
        case kGift: giftCounts[favorabilityData.yarnid()] = remaining; break;
        default: break;
    }
}

void UserFavorabilityData::SetTrailerFavorabilityCount(int carIdx, int setValue) {
    // The index comes from server data and the array has a fixed size, so an index outside it is
    // dropped.
    if (IsTrailerIndex(carIdx)) trailerCounts[carIdx] = setValue;
}

int UserFavorabilityData::GetTrailerCount(int carIndex) const {
    return IsTrailerIndex(carIndex) ? trailerCounts[carIndex] : 0;
}

int UserFavorabilityData::GetGiftCount(int yarnId) const {
    // A yarn without an entry has had no gift counted, so all 3 remain.
    return ValueOr(giftCounts, yarnId, giftMaxCount);
}
