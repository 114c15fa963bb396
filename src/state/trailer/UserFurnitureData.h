#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/FurnitureTables.h"
#include "engine/core/Math.h"
#include "protocol/Protocol.h"

// The player's pieces of one kind of furniture. Each piece has a uuid of its own.
class UserFurnitureData {
public:
    explicit UserFurnitureData(const FurnitureData& furnitureData) : furnitureData(&furnitureData) {}

    std::vector<std::string> uuids;
    // The pieces that stand in no trailer, as a stack.
    std::vector<std::string> waituuids;

    const FurnitureData& Data() const { return *furnitureData; }
    int ID() const { return Data().id; }
    int SetID() const { return Data().setId; }
    int Point() const { return Data().point; }
    FurnitureRate Rate() const { return Data().rate; }
    Vec2i Size() const { return {Data().size.x, Data().size.y}; }
    std::string Name() const;
    FunritureType FurnitureType() const;

    int TotalCount() const { return static_cast<int>(uuids.size()); }
    // How many are free to place.
    int CurrentCount() const { return static_cast<int>(waituuids.size()); }

    void AddFurnitureInfo(const FurnitureInfo& info);
    // Leaves `waituuids` to the caller, who has taken the piece from there.
    bool RemoveFurniture(const std::string& uuid);
    // Takes a free piece.
    std::optional<std::string> GetWaitUUID();
    void ReturnUUID(const std::string& uuid) { waituuids.push_back(uuid); }

private:
    const FurnitureData* furnitureData;
};
