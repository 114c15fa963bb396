#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/trailer/TrailerLayout.h"
#include "engine/core/Math.h"
#include "protocol/Protocol.h"

// One of the player's trailers: its size and colour, and what stands in it.
class UserTrailerData {
public:
    explicit UserTrailerData(int carIndex);
    explicit UserTrailerData(const CampingCarInfo& campingCarInfo);

    int carIndex = 0;  // 0 is the camper, the others are caravans
    int extendCount = 0;
    Vec2i trilaerSize{};  // of the floor, in tiles
    int colorIndex = 0;
    uint8_t buyColors = 0;  // a bit per colour
    int lastScore = 0;
    int bestScore = 0;

    YarnPlaceData yarnPlaceData;
    std::vector<std::string> placedUUIDs;  // the two skins included
    std::string floorFillUUID;
    std::string wallFillUUID;

    // Both answer the new size.
    Vec2i SetExtend(int count);
    Vec2i Extend() { return SetExtend(extendCount + 1); }
    void ColorBuy(int color);
    void SetColor(int color) { colorIndex = color; }
    void UpdateScore(int score);

    bool IsPlaced(const std::string& uuid) const;
    void AddUUID(const std::string& uuid);
    void RemoveFurniture(std::string uuid);
    // Also makes the piece free to place again.
    void RemoveFurnitureNoneSkin(std::string uuid);
    void ClearFurniturePlace() { placedUUIDs.clear(); }
    // The furniture and the yarn.
    void ClearPlace();

    void SetYarn(int yarnId, Vec2i origin, bool rotation) { yarnPlaceData = {yarnId, origin, rotation}; }
    void EmptyYarn() { yarnPlaceData.Clear(); }
};

// The mask of bought colours or backgrounds with one more in it; as it was for an index that has no bit.
uint8_t WithBought(uint8_t mask, int index);
// The server sends such a mask as the first of some bytes.
uint8_t BoughtMask(const std::string& bytes);
