/*
 * Draws one owned potion and passes clicks on to the popup above it, which holds the mix; the node
 * itself keeps just the id it shows.
 */
#include "yarn/gifts/UI_Node_CreateGift.h"

#include "state/items/PlayerWallet.h"
#include "ui/IconMgr.h"
#include "yarn/YarnDisplay.h"
#include "yarn/gifts/Pop_CreateGift.h"

REGISTER_COMPONENT(UI_Node_CreateGift);

void UI_Node_CreateGift::OnLoad() {
    onClockBtn->onClick.Add(this, [this] { Popup().Choose(potionId); });
}

// The node must sit under a Pop_CreateGift, as the result is used unchecked.
Pop_CreateGift& UI_Node_CreateGift::Popup() const {
    return *node->GetInParents<Pop_CreateGift>();
}

bool UI_Node_CreateGift::CompareActive(int index) {
    return index < std::ssize(Popup().userPotions);
}

void UI_Node_CreateGift::SetItem(int index) {
    potionId = Popup().userPotions.at(index);
    const int chosen = Popup().ChosenCount(potionId);
    // With 5 owned and 2 in the mix, 3 are shown. At 0 the button is disabled, which keeps the mix
    // within the stock.
    const int available = PlayerWallet::GetItemCnt(potionId) - chosen;
    iconImage->SetSprite(IconMgr::GetIcon(potionId));
    selectSlot->SetActive(chosen > 0);
    countText->SetText(YarnDisplay::Count(available));
    onClockBtn->SetInteractable(available > 0);
}
