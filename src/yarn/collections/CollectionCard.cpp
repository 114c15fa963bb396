/*
 * Finds the ability that a collection grants and whether it can be equipped, and fills in the
 * icon, name and ability text that its subclasses share.
 */
#include "yarn/collections/CollectionCard.h"

#include "data/DataMgr.h"
#include "state/yarn/PlayerYarns.h"
#include "ui/IconMgr.h"
#include "yarn/YarnDisplay.h"

const AbilityData* CollectionCard::AbilityOf(const CollectionData& collection) {
    if (const auto owned = PlayerYarns::TryGetUserCollection(collection.id)) return owned->GetAbility();
    // A collection that is not owned and lists no ability gives null, so callers have to check.
    return collection.ability.empty() ? nullptr : DataMgr::GetAbilityData(collection.ability.front());
}

bool CollectionCard::CanEquip(int collectionId) {
    return PlayerYarns::ContainsCollcetion(collectionId) && !PlayerYarns::IsEquippedCollection(collectionId);
}

void CollectionCard::ShowCollection(const CollectionData& collection) const {
    collectionIcon->SetSprite(IconMgr::GetCollectionIcon(collection.id));
    collectionTitle->SetText(YarnDisplay::CollectionName(collection.id));
    abilityDesc->SetText(DataMgr::GetAbilitySimpleDesc(AbilityOf(collection)));
}
