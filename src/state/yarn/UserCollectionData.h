#pragma once

#include "data/tables/YarnTables.h"

// A set of yarn characters that the player has completed.
class UserCollectionData {
public:
    // The id must be in the collection table.
    UserCollectionData(int id, int level);

    const CollectionData* collectionData;
    int Level;

    int ID() const { return collectionData->id; }
    void LevelUp() { ++Level; }
    // Null for a level that the collection doesn't have.
    const AbilityData* GetAbility() const;
    const AbilityData* GetNextAbility() const;

    // The player owns all of its yarns.
    bool CanActivateable() const;
    // Those of its yarns that the player owns are all above its level.
    bool CanLevelUp() const;
};
