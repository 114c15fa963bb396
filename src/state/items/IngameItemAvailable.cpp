/*
 * Counts the uses of an item, set before a stage and spent during it.
 */
#include "state/items/IngameItemAvailable.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "state/items/PlayerWallet.h"

void IngameItemAvailable::SetUseAbleCount() {
    const int limit = DataMgr::GetItemLimit(itemID);
    freeCount = 0;
    haveCount = isUnlimite ? limit : std::min(PlayerWallet::GetItemCnt(itemID), limit);
}

void IngameItemAvailable::UseItem(int consumCount) {
    const int freeUses = std::min(freeCount, consumCount);
    // With 2 free and 3 owned, consuming 4 leaves 0 and 1.
    freeCount -= freeUses;
    haveCount = std::max(haveCount - (consumCount - freeUses), 0);
}
