/*
 * Ties a collection's level to its table row, and asks PlayerYarns whether the yarns it needs
 * allow owning or raising it.
 */
#include "state/yarn/UserCollectionData.h"

#include <algorithm>
#include <stdexcept>

#include "data/DataMgr.h"
#include "state/yarn/PlayerYarns.h"

namespace {

const AbilityData* AbilityAt(const CollectionData& collection, int level) {
    // Levels count from 1 and the list from 0, so level 2 reads ability[1].
    if (level < 1 || level > std::ssize(collection.ability)) return nullptr;
    return DataMgr::GetAbilityData(collection.ability[level - 1]);
}

}  // namespace

UserCollectionData::UserCollectionData(int id, int level)
    : collectionData(DataMgr::GetCollectionData(id)), Level(level) {
    // The other methods dereference collectionData unchecked and rely on this.
    if (!collectionData) throw std::out_of_range(fmt::format("there is no collection {}", id));
}

const AbilityData* UserCollectionData::GetAbility() const {
    return AbilityAt(*collectionData, Level);
}

const AbilityData* UserCollectionData::GetNextAbility() const {
    return AbilityAt(*collectionData, Level + 1);
}

bool UserCollectionData::CanActivateable() const {
    return std::ranges::all_of(collectionData->needYarns, PlayerYarns::ContainsYarn);
}

bool UserCollectionData::CanLevelUp() const {
    return std::ranges::all_of(collectionData->needYarns, [&](int id) {
        const auto yarn = PlayerYarns::TryGetUserYarn(id);
        // A yarn that isn't owned doesn't block. At collection level 2, each owned yarn must have
        // reached 3.
        return !yarn || yarn->level > Level;
    });
}
