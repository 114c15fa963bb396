/*
 * Gives the bars what their item buttons need: a bounds-checked slot lookup, toasts, and a use
 * that either reports back at once through a callback or goes to the server.
 */
#include "stageflow/bars/TopBar.h"

#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "stageflow/bars/TKTopUI_Common.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

void TopBar::SetActive(bool active) {
    node->SetActive(active);
    // Hiding leaves the registered label alone, so the old bar may be hidden after the new one is
    // shown.
    if (active) node->GetInParents<TKTopUI_Common>()->SetTextComponent(txtRemainNodeCount);
}

IngameItemAvailable* TopBar::SlotAt(int itemIdx) {
    return itemIdx >= 0 && itemIdx < std::ssize(UserInfo::useInGameItems) ? &UserInfo::useInGameItems[itemIdx]
                                                                          : nullptr;
}

void TopBar::Toast(const char* key) {
    SystemUI::ShowToast(DataMgr::GetString(key));
}

void TopBar::Use(const IngameItemAvailable& slot, int consumCount) const {
    if (slot.freeCount > 0) return Call(onReceiveStageItemUse, slot.itemID, consumCount);
    NWMgr::senderM->Stageitemuse(NWMgrSender::SIProcessType::Normal, slot.itemID, consumCount);
}
