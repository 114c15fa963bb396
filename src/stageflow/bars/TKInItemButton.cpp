/*
 * Fills an item's button with its icon, its unlimited mark and its count.
 */
#include "stageflow/bars/TKInItemButton.h"

#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "state/items/IngameItemAvailable.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(TKInItemButton);

void TKInItemButton::SetButton(int itemID) {
    SetItemIcon(IconMgr::GetSmallIcon(itemID));
}

// Only this overload sets the unlimited mark; the one that takes an id leaves it as it was.
void TKInItemButton::SetButton(const IngameItemAvailable& slot) {
    SetButton(slot.itemID);
    imgInfinity->SetActive(slot.isUnlimite);
}

void TKInItemButton::SetItemCount(int count, int max) {
    txtDescript->SetText(max != 0 ? Format("{0}/{1}", count, max) : std::to_string(count));
    // Silent at 0, so a button can be prepared empty without a sound.
    if (count > 0) SoundMgr::Play("itemEquip");
}
