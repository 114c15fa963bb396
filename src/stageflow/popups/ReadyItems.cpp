/*
 * Refresh writes limit, blind and count for each item, then hands it to CheckUnlimite, which
 * starts a one-second timer if an unlimited period is running. EndUnlimite puts the plain count
 * back.
 */
#include "stageflow/popups/ReadyItems.h"

#include "data/DataMgr.h"
#include "engine/time/Timers.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(ReadyItems);

void ReadyItems::Refresh() {
    for (int i = 0; i < itemSeclt.size(); ++i) {
        // Ids run on from InItem_1_MapHack, so the widgets must stand in id order.
        const int id = ItemID::InItem_1_MapHack + i;
        const int count = UserInfo::GetItemCnt(id);
        txtMax[i]->SetText(
            Format("{0}: {1}", DataMgr::GetString("_stageReady_item_maximum"), DataMgr::GetItemLimit(id)));
        itemSeclt[i]->SetBlind(count == 0);
        itemSeclt[i]->SetCount(std::to_string(count));
        // Comes after SetBlind, because an unlimited item stays usable at a count of 0.
        CheckUnlimite(i, id);
    }
}

void ReadyItems::CheckUnlimite(int idx, int id) {
    if (!UserInfo::CheckUseUnlimitedItem(id)) return;
    itemSeclt[idx]->useUnlimite = true;
    itemSeclt[idx]->SetBlind(false);

    const auto tick = [this, idx, id] {
        const int64_t left = UserInfo::GetUnlimitedItemdRemainTime(id);
        if (left <= 0) return EndUnlimite(idx, id);
        itemSeclt[idx]->SetCount(DataMgr::GetMilliSecondToTimeString(static_cast<double>(left)));
    };
    // Refresh can run again during a period; one timer per id keeps the expiry toast from
    // repeating.
    timers[id].Cancel();
    timers[id] = Timers::Every(this, 1, tick);
    // Runs once the timer is stored, so that EndUnlimite can cancel it even on this first call.
    tick();
}

void ReadyItems::EndUnlimite(int idx, int id) {
    timers[id].Cancel();
    // Must be cleared before SetCount, which ignores the count while it is set.
    itemSeclt[idx]->useUnlimite = false;
    itemSeclt[idx]->SetCount(std::to_string(UserInfo::GetItemCnt(id)));
    SystemUI::ShowToast(DataMgr::GetString("_unlimited_item_expired"));
}
