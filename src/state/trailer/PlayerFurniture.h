#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/FurniturePosition.h"
#include "protocol/Protocol.h"
#include "state/trailer/UserFurnitureData.h"
#include "state/trailer/UserTrailerSystemData.h"

// The player's furniture, unopened furniture boxes, trailers and editor palettes. Lookups answer null, and changes do
// nothing, for an id or a uuid that the player doesn't own.
class PlayerFurniture {
public:
    static UserTrailerSystemData userTrailerSystemData;
    static std::map<int, std::shared_ptr<UserFurnitureData>> userFurnitureDic;
    // Every piece, by uuid.
    static std::map<std::string, FurnitureInfo> furnitureInfoDic;
    // The newest first.
    static std::vector<FurnitureBox> userFurnitureBoxDatas;
    static std::map<int, PaletteInfo> userPaletteInfo;

    static void AddFurniture(const FurnitureInfo& furnitureInfo);
    // Taking the piece out of its trailer, or off the free ones, is the caller's part.
    static void RemoveFurniture(const std::string& uuid);

    static std::shared_ptr<UserFurnitureData> TryGetUserFurnitureData(int id);
    static bool ContainsFurniture(int id);
    static std::vector<std::shared_ptr<UserFurnitureData>> GetUserFurnitureDatas();
    static FurnitureInfo* UUIDToFurnitureInfo(const std::string& uuid);
    static std::shared_ptr<UserFurnitureData> UUIDToUserFurnitureData(const std::string& uuid);
    static const FurnitureData* UUIDToFurnitureData(const std::string& uuid);

    // True when that changed the piece's record.
    static bool TryUpdateFurniture(const std::string& uuid, int id, int carIndex, AreaType placeArea, Vec2i origin,
                                   bool isRotation);
    // Marks the piece as not placed.
    static void ClearFurniture(const std::string& uuid);
    static void UpdateFurnitures(const Repeated<FurnitureInfo>& updateInfos);

    // In place of a box with the same uuid.
    static void AddFurnitureBox(FurnitureBox newFurnitureBox);

    static PaletteInfo* GetPalette(int paletteId);
    static void UpdatePalette(int paletteId, bool isOwn, int activeCount);

private:
    friend class UserInfo;

    static void Load(const OneMessage::AccountCheckExtend& reply);
    static void StartDay(const OneMessage::DailyRefresh& refresh);
    static void Clear();
};
