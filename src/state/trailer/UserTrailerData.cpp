/*
 * Keeps one trailer's size, colours, scores and contents. Furniture is listed by uuid only, and
 * its kind is looked up in PlayerFurniture, so a piece must be registered there before AddUUID can
 * take it. The wall and floor skins are noted a second time in fields of their own.
 */
#include "state/trailer/UserTrailerData.h"

#include <algorithm>

#include "data/Define.h"
#include "data/trailer/TrailerUtility.h"
#include "state/trailer/PlayerFurniture.h"

UserTrailerData::UserTrailerData(int carIndex) : carIndex(carIndex) {
    SetExtend(0);
}

UserTrailerData::UserTrailerData(const CampingCarInfo& campingCarInfo)
    : carIndex(campingCarInfo.idx()),
      colorIndex(campingCarInfo.coloridx()),
      buyColors(BoughtMask(campingCarInfo.color())),
      bestScore(campingCarInfo.maxscore()) {
    // The record gives the full size, while SetExtend wants the steps beyond the start. If the
    // start were 4, a size of 6 would give 2, and anything below 4 gives 0.
    SetExtend(std::max(campingCarInfo.size(), Define::Trailer_Start_Extend) - Define::Trailer_Start_Extend);
    SetYarn(campingCarInfo.deployyarn(), {campingCarInfo.yarnposx(), campingCarInfo.yarnposy()},
            campingCarInfo.isyarnrotate());
}

Vec2i UserTrailerData::SetExtend(int count) {
    extendCount = count;
    return trilaerSize = TrailerUtility::ExtendCountToSize(count);
}

void UserTrailerData::ColorBuy(int color) {
    buyColors = WithBought(buyColors, color);
}

void UserTrailerData::UpdateScore(int score) {
    lastScore = score;
    bestScore = std::max(bestScore, score);
}

bool UserTrailerData::IsPlaced(const std::string& uuid) const {
    return std::ranges::find(placedUUIDs, uuid) != placedUUIDs.end();
}

void UserTrailerData::AddUUID(const std::string& uuid) {
    const FurnitureData* furniture = PlayerFurniture::UUIDToFurnitureData(uuid);
    // Refusing a uuid that is already listed keeps the list free of duplicates.
    if (!furniture || IsPlaced(uuid)) return;
    if (furniture->gridType == GridType::WallFill) wallFillUUID = uuid;
    if (furniture->gridType == GridType::FloorFill) floorFillUUID = uuid;
    placedUUIDs.push_back(uuid);
}

// Both take the uuid by value, as a caller may pass one of the trailer's own strings, which they change.
void UserTrailerData::RemoveFurniture(std::string uuid) {  // NOLINT(performance-unnecessary-value-param)
    // Only takes the piece out of this trailer; it does not become free to place, as it does in
    // RemoveFurnitureNoneSkin.
    if (std::erase(placedUUIDs, uuid) == 0) return;
    if (wallFillUUID == uuid) wallFillUUID.clear();
    if (floorFillUUID == uuid) floorFillUUID.clear();
}

void UserTrailerData::RemoveFurnitureNoneSkin(std::string uuid) {  // NOLINT(performance-unnecessary-value-param)
    std::erase(placedUUIDs, uuid);
    // The uuid goes back without a check that it was placed here, so call this once per placed
    // piece, or it is listed as free twice.
    if (const auto furniture = PlayerFurniture::UUIDToUserFurnitureData(uuid)) furniture->ReturnUUID(uuid);
}

void UserTrailerData::ClearPlace() {
    ClearFurniturePlace();
    EmptyYarn();
}

uint8_t WithBought(uint8_t mask, int index) {
    // Only indexes 0 to 7 have a bit. Mask 5 with index 1 becomes 7; index 8 or -1 leaves it at 5.
    return index >= 0 && index < 8 ? static_cast<uint8_t>(mask | 1 << index) : mask;
}

uint8_t BoughtMask(const std::string& bytes) {
    // No bytes means that nothing is bought, and bytes after the first are ignored.
    return bytes.empty() ? 0 : static_cast<uint8_t>(bytes.front());
}
