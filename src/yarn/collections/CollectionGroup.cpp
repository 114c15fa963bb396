/*
 * Draws one collection of the list and passes its taps on. Setup can run again for another
 * collection: it sets collectionId, which the button handlers from OnLoad read at the tap, and
 * redraws the group from the player's current state.
 */
#include "yarn/collections/CollectionGroup.h"

#include "state/yarn/PlayerYarns.h"
#include "ui/IconMgr.h"
#include "ui/UIMgr.h"
#include "yarn/YarnDisplay.h"
#include "yarn/collections/Pop_AbilityDetail.h"

REGISTER_COMPONENT(CollectionGroup);

namespace {
constexpr size_t kYarnsPerRow = 5;
constexpr float kOneRowHeight = 282;
constexpr float kTwoRowHeight = 392;
}  // namespace

// Five yarns still fit into one row, 282 high; a sixth makes it 392.
float CollectionGroup::HeightOf(const CollectionData& collection) {
    return collection.needYarns.size() <= kYarnsPerRow ? kOneRowHeight : kTwoRowHeight;
}

void CollectionGroup::OnLoad() {
    equipBtn->onClick.Add(this, [this] { Call(equipAction, collectionId); });
    descBtn->onClick.Add(this, [this] { UIMgr::Instance->abilityDetail->Open(collectionId); });
}

void CollectionGroup::SetYarnInfoFunc(const YarnItemUI::YarnCallback& action) const {
    for (YarnItemUI* cell : yarnItems) cell->SetupOnClickEvent(action);
}

void CollectionGroup::Setup(const CollectionData& collection) {
    collectionId = collection.id;
    const bool isOwned = PlayerYarns::ContainsCollcetion(collectionId);
    ShowCollection(collection);
    // This has to follow ShowCollection, which sets the collection's own icon even when it is not
    // owned.
    if (!isOwned) collectionIcon->SetSprite(IconMgr::GetCollectionIcon(YarnDisplay::kNoCollection));
    collectionIcon->material = Material::GreyIf(PlayerYarns::IsEquippedCollection(collectionId));
    titleBar->material = Material::GreyIf(!isOwned);
    YarnDisplay::SetAvailable(*equipBtn, CanEquip(collectionId));

    collectionBase->SetHeight(HeightOf(collection));
    for (int i = 0; i < yarnItems.size(); ++i) {
        // Cells beyond the needed yarns are hidden, as they may still hold yarns from an earlier
        // Setup.
        yarnItems[i]->SetActive(i < std::ssize(collection.needYarns));
        if (yarnItems[i]->ActiveSelf()) yarnItems[i]->SetupItem(collection.needYarns[i]);
    }
}
