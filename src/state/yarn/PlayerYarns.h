#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/BuffEffect.h"
#include "protocol/Protocol.h"
#include "state/yarn/UserCollectionData.h"
#include "state/yarn/UserFavorabilityData.h"
#include "state/yarn/UserYarnData.h"

// The player's yarn characters and collections, which of them are equipped, and the buffs that these give. The records
// are shared, so that a screen may keep one. Lookups answer null for what the player doesn't own.
class PlayerYarns {
public:
    static constexpr int kCollectionSlots = 3;

    // In the order in which they were gained.
    static std::vector<std::shared_ptr<UserYarnData>> userYarnDatas;
    static std::map<int, std::shared_ptr<UserYarnData>> userYarnDic;
    static std::map<int, std::shared_ptr<UserCollectionData>> userCollectionDic;

    // The main yarn.
    static OneMessage::DelegateYarn delegateYarn;
    // Slot n is element n - 1, whose `loc` is n while it is in use and 0 otherwise.
    static std::array<CollectionInfo, kCollectionSlots> collectionInfos;
    static std::vector<const AbilityData*> userAbilitys;
    static inline BuffEffect buffEffect;
    static UserFavorabilityData userFavorabilityData;

    static std::shared_ptr<UserYarnData> TryGetUserYarn(int id);
    static bool ContainsYarn(int id);
    static std::shared_ptr<UserYarnData> IndexToUserYarnData(int index);
    // With `collectionCheck`, a new yarn also brings the collections that it completes.
    static void AddYarn(int id, int count, int64_t exp, int favorability, bool collectionCheck);
    // The last copy always stays.
    static void RemoveYarn(int id, int count);

    static std::shared_ptr<UserCollectionData> TryGetUserCollection(int id);
    static bool ContainsCollcetion(int id);

    static void EquipMainYarn(const UserYarnData& yarn, int64_t installTime);
    // Slots count from 1. Does nothing when the collection is in a slot already.
    static void EquipCollection(int slot, int id, int64_t installTime);
    static bool IsEquippedCollection(int id);
    // To be called whenever something equipped changes its level.
    static void AbilityUpdate();
    // How long the main yarn's ability has been charging.
    static int64_t MainYarnTimeMs();

    // Builds all of this anew from the account record.
    static void UserDataSetting();

private:
    friend class UserInfo;

    static void Clear();
};
