/*
 * Holds the player's yarns and collections in static containers and derives from them the
 * abilities now in force. UserDataSetting fills everything from the account record; later changes
 * come through AddYarn, RemoveYarn and the two equip methods. Both equip methods end in
 * AbilityUpdate, which rebuilds the ability list and passes it to buffEffect. userYarnDatas and
 * userYarnDic point to the same records, so a yarn has to enter or leave both together.
 */
#include "state/yarn/PlayerYarns.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "foundation/Lookup.h"
#include "state/ServerClock.h"
#include "state/account/PlayerAccount.h"

std::vector<std::shared_ptr<UserYarnData>> PlayerYarns::userYarnDatas;
std::map<int, std::shared_ptr<UserYarnData>> PlayerYarns::userYarnDic;
std::map<int, std::shared_ptr<UserCollectionData>> PlayerYarns::userCollectionDic;
DelegateYarn PlayerYarns::delegateYarn;
std::array<CollectionInfo, PlayerYarns::kCollectionSlots> PlayerYarns::collectionInfos;
std::vector<const AbilityData*> PlayerYarns::userAbilitys;
UserFavorabilityData PlayerYarns::userFavorabilityData;

namespace {

// Builds a collection at level 1 for each table row just to ask whether its yarns are complete.
// try_emplace leaves a collection that is already owned, and its level, as it was.
void AddCompletedCollections() {
    for (const CollectionData& record : DataMgr::collectionData) {
        const auto collection = std::make_shared<UserCollectionData>(record.id, 1);
        if (collection->CanActivateable()) PlayerYarns::userCollectionDic.try_emplace(record.id, collection);
    }
}

}  // namespace

std::shared_ptr<UserYarnData> PlayerYarns::TryGetUserYarn(int id) {
    return ValueOr(userYarnDic, id);
}

bool PlayerYarns::ContainsYarn(int id) {
    return userYarnDic.contains(id);
}

std::shared_ptr<UserYarnData> PlayerYarns::IndexToUserYarnData(int index) {
    return index >= 0 && index < std::ssize(userYarnDatas) ? userYarnDatas[index] : nullptr;
}

void PlayerYarns::AddYarn(int id, int count, int64_t exp, int favorability, bool collectionCheck) {
    if (const auto owned = TryGetUserYarn(id)) {
        // An owned yarn is changed in place, so whoever holds the shared record sees the new
        // values.
        owned->AddCount(count);
        owned->AddExp(exp);
        owned->AddFavorability(favorability);
    } else if (DataMgr::GetYarnData(id)) {
        userYarnDic[id] = userYarnDatas.emplace_back(std::make_shared<UserYarnData>(id, count, exp, favorability));
        if (collectionCheck) AddCompletedCollections();
    }
}

void PlayerYarns::RemoveYarn(int id, int count) {
    // With 5 copies, removing 2 leaves 3, and removing 9 gives max(-4, 1) = 1.
    if (const auto yarn = TryGetUserYarn(id); yarn && yarn->count > 1) yarn->count = std::max(yarn->count - count, 1);
}

std::shared_ptr<UserCollectionData> PlayerYarns::TryGetUserCollection(int id) {
    return ValueOr(userCollectionDic, id);
}

bool PlayerYarns::ContainsCollcetion(int id) {
    return userCollectionDic.contains(id);
}

void PlayerYarns::EquipMainYarn(const UserYarnData& yarn, int64_t installTime) {
    delegateYarn.set_id(yarn.ID());
    delegateYarn.set_installtime(installTime);
    AbilityUpdate();
}

void PlayerYarns::EquipCollection(int slot, int id, int64_t installTime) {
    // The same collection in two slots would put its ability into the list twice. A different
    // collection replaces what the slot held.
    if (slot < 1 || slot > kCollectionSlots || IsEquippedCollection(id)) return;
    CollectionInfo& equipped = collectionInfos[slot - 1];
    equipped.set_id(id);
    equipped.set_loc(slot);
    equipped.set_installtime(installTime);
    AbilityUpdate();
}

bool PlayerYarns::IsEquippedCollection(int id) {
    return std::ranges::any_of(collectionInfos, [&](const CollectionInfo& slot) { return slot.id() == id; });
}

// Starts from an empty list because the ability depends on the current level of each yarn and
// collection, so earlier pointers may be out of date.
void PlayerYarns::AbilityUpdate() {
    userAbilitys.clear();
    if (const auto yarn = TryGetUserYarn(delegateYarn.id())) {
        for (int slot = 0; slot < yarn->AbilityCount(); ++slot) userAbilitys.push_back(yarn->GetAbilityData(slot));
    }
    for (const CollectionInfo& slot : collectionInfos) {
        const auto collection = TryGetUserCollection(slot.id());
        if (collection && slot.loc() != 0) userAbilitys.push_back(collection->GetAbility());
    }
    // A slot or collection without an ability at its level has added a null, which must go before
    // the buffs are computed.
    std::erase(userAbilitys, nullptr);
    buffEffect.UpdateAbilityBuff(userAbilitys);
}

int64_t PlayerYarns::MainYarnTimeMs() {
    return ServerClock::nowServerMs() - delegateYarn.installtime();
}

void PlayerYarns::UserDataSetting() {
    const auto& account = PlayerAccount::account;
    Clear();  // a second login must not add to the first
    // Clear leaves the equipped state alone, so it is reset here.
    delegateYarn.Clear();
    collectionInfos = {};

    // The yarns come first because EquipMainYarn finds its abilities through them. No collection
    // check is needed, as the account lists the collections with their levels.
    for (const auto& yarn : account.yarn()) AddYarn(yarn.id(), yarn.number(), yarn.exp(), yarn.favorability(), false);
    if (const auto mainYarn = TryGetUserYarn(account.delegateyarn().id())) {
        EquipMainYarn(*mainYarn, account.delegateyarn().installtime());
    }
    for (const CollectionInfo& collection : account.collectioninfo()) {
        // The UserCollectionData constructor throws for an id that the table lacks.
        if (!DataMgr::GetCollectionData(collection.id())) continue;
        userCollectionDic[collection.id()] = std::make_shared<UserCollectionData>(collection.id(), collection.level());
        // Must follow the insertion, since AbilityUpdate looks the collection up. A location of 0
        // fails the slot check, so that collection is owned but not equipped.
        EquipCollection(collection.loc(), collection.id(), collection.installtime());
    }
}

void PlayerYarns::Clear() {
    userYarnDatas.clear();
    userYarnDic.clear();
    userCollectionDic.clear();
    userAbilitys.clear();
}
