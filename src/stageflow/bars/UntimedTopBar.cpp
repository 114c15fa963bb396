/*
 * Runs the one refillable item of a stage without a clock. A request to use it is spent when
 * enough uses are left, and otherwise ends in the subclass's popup, whose answer pays with beads
 * or an ad. A refill for an ad goes its own way: it books the reward into the slot and the user's
 * items and then refreshes the button. The subclass names the item through Item().
 */
#include "stageflow/bars/UntimedTopBar.h"

#include "data/DataMgr.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "stageflow/StageLabels.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

void UntimedTopBar::SetStageNo() {
    txtStageNo->SetText(
        Format("{0} {1}", DataMgr::GetString(KindKey()), StageLabels::Number(UserInfo::stageTotalIdx())));
    txtStageNo->SetActive(true);
    txtDescript->SetActive(false);
}

void UntimedTopBar::SetDescript(std::string text) {
    txtDescript->SetText(std::move(text));
    txtDescript->SetActive(true);
    txtStageNo->SetActive(false);
}

void UntimedTopBar::SetStageName() {
    SetStageName(DataMgr::GetStageName(UserInfo::stageTotalIdx()));
}

void UntimedTopBar::ShowItemButtons(bool shown) {
    btnItem->SetActive(shown);
    btnADCharging->SetActive(shown);
}

void UntimedTopBar::SetUseAbleInItemCount() {
    txtChargingCount->SetText(Format("+{0}", Item().perAd));
    IngameItemAvailable* slot = Item().Slot();
    if (!slot) return;
    slot->SetUseAbleCount();
    btnItem->SetButton(*slot);
    ShowCount();
}

// addCount shifts the number on the button alone; the slot keeps its own.
void UntimedTopBar::ShowCount(int addCount) {
    if (const IngameItemAvailable* slot = Item().Slot())
        btnItem->SetItemCount(slot->UseAbleCount() + addCount, Item().most);
}

void UntimedTopBar::UseRequestStageItem(int itemIdx, int consumCount) {
    const IngameItemAvailable* slot = SlotAt(itemIdx);
    if (!slot) return;
    // With 2 uses left, a request for 2 goes through. A request for 3 opens the popup if this is
    // the bar's own item, and for another item gives just a toast.
    if (slot->UseAbleCount() >= consumCount) return Use(*slot, consumCount);
    if (slot->itemID == Item().id) return ShowBuyPopup(consumCount);
    Toast("_info_lackItem");
}

bool UntimedTopBar::RefuseIfFull() const {
    const IngameItemAvailable* slot = Item().Slot();
    // A missing slot counts as full, so nothing is offered for it.
    if (slot && slot->haveCount < Item().most) return false;
    Toast("_no_more_purchase");
    return true;
}

void UntimedTopBar::RefillForAd() {
    if (RefuseIfFull()) return;
    // The item is held by value and the bar by a weak reference: a reward that arrives after the
    // bar has gone is still booked, and just the display is skipped.
    const auto book = [self = Ref(this), item = Item()](const ItemContent& granted) {
        if (IngameItemAvailable* slot = item.Slot()) slot->haveCount += granted.number();
        UserInfo::AddItem(granted);
        if (!self || !self->Running()) return;
        self->ShowCount();
        self->OnRefilled();
    };
    Item().OfferAd(book, [](const OneMessage& reply) {
        if (reply.result() == OneMessage::RESULT_ERROR_MAX) Toast("_no_more_purchase");
    });
}

void UntimedTopBar::OfferPurchase(SystemPopup::ConsumeSetting texts, int consumCount) const {
    using Payment = NWMgrSender::SIProcessType;
    texts.consumeType = SystemPopup::ConsumeType::ItemAds;
    texts.adContent = DataMgr::GetString("_adview_charge");
    texts.item1Id = ItemID::Beads;
    texts.item1Count = Item().beads;

    // Copies the id and the count, since the popup and the ad answer later, when the bar may be
    // gone.
    const auto buy = [id = Item().id, consumCount](Payment payment) {
        NWMgr::senderM->Stageitemuse(payment, id, consumCount);
    };
    SystemUI::ShowConsumePopup(texts, [buy](SystemPopup*, SystemPopup::ConsumeAnswer answer) {
        if (answer == SystemPopup::ConsumeAnswer::Item1) buy(Payment::Beads);
        if (answer == SystemPopup::ConsumeAnswer::Ads) {
            AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_ITEM_CHARGE, [buy] { buy(Payment::AD); });
        }
    });
}
