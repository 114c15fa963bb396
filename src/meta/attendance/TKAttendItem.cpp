/*
 * Fills the matching icon, count and button slots of a cell, and dims it when its reward is
 * obtained.
 */
#include "meta/attendance/TKAttendItem.h"

#include "meta/shop/ItemTexts.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(TKAttendItem);

namespace {

constexpr float kStampedAlpha = 0.5f;

}  // namespace

void TKAttendItem::SetItems(std::span<const KeyToIntegerValue> items) {
    // Goes through the slots, not the items: one item in two slots fills the first and empties the
    // second.
    for (int i = 0; i < imgItemIcons.size(); ++i) Show(i, i < std::ssize(items) ? &items[i] : nullptr);
}

void TKAttendItem::SetObtain(bool obtained) {
    canvasGroup->alpha = obtained ? kStampedAlpha : 1;
    for (Node* check : imgChecks) check->SetActive(obtained);
}

void TKAttendItem::Show(int slot, const KeyToIntegerValue* item) {
    imgItemIcons[slot]->SetSprite(item ? IconMgr::GetIcon(item->key) : IconMgr::Empty);
    txtCounts[slot]->SetText(item ? std::to_string(item->value) : "");
    btnItems[slot]->SetInteractable(item != nullptr);
    // The key is copied, so a later press does not depend on the item still existing.
    if (item) btnItems[slot]->onClick.Set(this, [id = item->key] { SystemUI::ShowTooltip(ItemTexts::Name(id)); });
}
