/*
 * Runs the buttons that the ready popups share. A subclass names its refillable item through
 * OwnItem and draws it in ShowStock, which runs after a refill and on every stock change. Refill
 * checks the limit, offers the ad and books what was granted.
 */
#include "stageflow/popups/ReadyPopup.h"

#include "board/StagePreview.h"
#include "data/DataMgr.h"
#include "meta/reward/Pop_Reward.h"
#include "stageflow/RefillableItem.h"
#include "stageflow/popups/Pop_PhotoInfo.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

// Any other result ends without a word to the player.
void ExplainRefusedRefill(const OneMessage& reply) {
    if (reply.result() == OneMessage::RESULT_ERROR_MAX) SystemUI::ShowToast(DataMgr::GetString("_info_maxItem"));
    if (reply.result() == OneMessage::RESULT_ERROR_FUNCTION) SystemUI::ShowToast(DataMgr::GetString("_error_occured"));
}

}  // namespace

void ReadyPopup::OnLoad() {
    btnStart->onClick.Add(this, &ReadyPopup::OnButtonStart);
    btnIcon->onClick.Add(this, &ReadyPopup::OnIconClick);
    btnAdView->onClick.Add(this, &ReadyPopup::Refill);
    UserInfo::onStockChanged.Add(this, [this] { ShowStock(); });
}

void ReadyPopup::OnButtonStart() {
    Call(StageStart);
    Close();
}

void ReadyPopup::OnIconClick() {
    const int stage = UserInfo::stageTotalIdx();
    // Until the stage is cleared, a tap on its picture does nothing.
    if (!UserInfo::IsClearStage(stage)) return;
    Pop_PhotoInfo* card = UIMgr::Instance->photoInfo.Get();
    card->Open(stage);
    card->onClose = StagePreview::Dispose_Preview;
}

void ReadyPopup::RedrawMap() {
    Navigation::Current().RedrawWorldMap();
}

std::string ReadyPopup::SizeText(const FrameData& picture) {
    return Format("{0}X{1}", picture.width, picture.height);
}

std::string ReadyPopup::StockText(const RefillableItem& item) {
    return Format("{0}/{1}", UserInfo::GetItemCnt(item.id), item.most);
}

void ReadyPopup::Refill() {
    const RefillableItem item = OwnItem();
    // With a limit of 5, a stock of 5 is turned away before any ad is offered, while 4 goes on.
    if (UserInfo::GetItemCnt(item.id) >= item.most) return SystemUI::ShowToast(DataMgr::GetString("_info_maxItem"));

    // The ad can outlast the popup. The grant is then still added to the player's items, only
    // without the reward popup. The item is captured by value, so the callback does not need the
    // popup for it.
    const auto book = [self = Ref(this), item](const ItemContent& granted) {
        if (!self) return UserInfo::AddItem(granted);
        UIMgr::Instance->reward->Open(granted, true, true, [item] {
            if (IngameItemAvailable* slot = item.Slot()) slot->haveCount += item.perAd;
        });
        self->ShowStock();
    };
    item.OfferAd(book, ExplainRefusedRefill);
}
