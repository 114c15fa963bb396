/*
 * Prepares the start of a special stage, or offers it for sale if the player has not bought it.
 * Open fills the normal view in either case, and OfferForSale copies pictures and title from there
 * into the purchase view. Buying goes from the check of the balance to the request and then to
 * BookPurchase, after which the popup switches to the view that is already filled. The item shown
 * with its stock is the auto drawer.
 */
#include "stageflow/popups/Pop_SpStageReady.h"

#include "board/resume/GameSnapShot.h"
#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "net/NWMgr.h"
#include "stageflow/RefillableItem.h"
#include "stageflow/StageLabels.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_SpStageReady);

namespace {

constexpr float kTooltipWidth = 540;

int PriceOf(bool isCash) {
    return isCash ? DataMgr::etcPriceData.bigstageBeadsPrice : DataMgr::etcPriceData.bigstageVoravaPrice;
}

// A stage without a record counts as not bought.
bool IsBought(int stage) {
    const auto record = UserInfo::userStageInfoDic.find(stage);
    return record != UserInfo::userStageInfoDic.end() && record->second.isBuy;
}

// Reads the progress from the saved snapshot, rounded to whole percent: 0.426 becomes 43.
int SavedPercentage(int stage, const FrameData& picture) {
    GameSnapShot snapShot;
    snapShot.LoadSnapShot(stage, &picture);
    return RoundToInt(snapShot.GetProgress() * 100);
}

// Brings the local data in line with the purchase the server confirmed. The number is added to the
// balance as it comes, sign included, and the map is redrawn after the record is marked as bought.
void BookPurchase(const OneMessage::ExStageBuy& purchase) {
    const ItemContent& paid = purchase.item();
    if (paid.id() == ItemID::Beads) UserInfo::AddBeads(paid.number());
    if (paid.id() == ItemID::Vorava) UserInfo::AddVorava(paid.number());
    UserInfo::userStageInfoDic[purchase.stageid()] = {.stageId = purchase.stageid(), .isBuy = true};
    SystemUI::ShowToast(DataMgr::GetString("_buy_complete"));
    ReadyPopup::RedrawMap();
}

}  // namespace

void Pop_SpStageReady::OnLoad() {
    ReadyPopup::OnLoad();
    btnSPItemRemain->onClick.Add(this, [] {
        SystemUI::ShowTooltip(DataMgr::GetString("_stageready_item_autodrawer"), SystemPopup::ToolTipAnchor::Auto,
                              kTooltipWidth);
    });
}

// The purchase view shows the same icon as the normal one, so both images have to let go of it.
void Pop_SpStageReady::OnDisable() {
    imgSpIcon->SetSprite(Sprite());
    imgBuyIcon->SetSprite(Sprite());
}

void Pop_SpStageReady::Open(Sprite icon, Sprite ground, int stageTotalIdx, const StageData& stageData,
                            Action startAction) {
    PopupSetting(PopupState::SPECIAL);
    Open_Bubble();
    imgSpRect->SetSprite(std::move(ground));
    imgSpIcon->SetSprite(std::move(icon));
    imgClearMark->SetActive(UserInfo::IsClearStage(stageTotalIdx));
    txtSp->SetText(StageLabels::Title(stageTotalIdx));
    txtSpTitle->SetText(DataMgr::GetString(stageData.frameName));
    txtSpSize->SetText(SizeText(stageData.frameData));
    txtSpPercentage->SetText(Format("{0}%", SavedPercentage(stageTotalIdx, stageData.frameData)));
    ShowStock();
    // Has to follow the lines above, since the purchase view takes its pictures and title from
    // what they have set.
    if (!IsBought(stageTotalIdx)) OfferForSale(stageTotalIdx);
    StageStart = std::move(startAction);
}

// The two bodies exclude each other; a state other than these two would hide both.
void Pop_SpStageReady::PopupSetting(PopupState state) {
    spBody->SetActive(state == PopupState::SPECIAL);
    spBuy->SetActive(state == PopupState::BUY);
}

void Pop_SpStageReady::OfferForSale(int stageTotalIdx) {
    PopupSetting(PopupState::BUY);
    imgBuyRect->SetSprite(imgSpRect->GetSprite());
    imgBuyIcon->SetSprite(imgSpIcon->GetSprite());
    txtBuyUpper->SetText(
        Format("{0}{1}", DataMgr::GetString("_stageReady_buy_upper"), StageLabels::Number(stageTotalIdx)));
    txtBuyLower->SetText(txtSpTitle->Text());
    txtBuyTitle->SetText(txtSpTitle->Text());
    txtBuyVorava->SetText(FormatValue(PriceOf(false), "#,0"));
    txtBuyBeads->SetText(FormatValue(PriceOf(true), "#,0"));
    // Set replaces the handler of the stage shown before. With Add, one press would also buy each
    // stage offered earlier.
    btnBuyWithVorava->onClick.Set(this, [this, stageTotalIdx] { BuyBigStage(stageTotalIdx, false); });
    btnBuyWithBeads->onClick.Set(this, [this, stageTotalIdx] { BuyBigStage(stageTotalIdx, true); });
}

void Pop_SpStageReady::BuyBigStage(int stageId, bool isCash) {
    // Holds a Ref instead of `this`, because the popup may be gone by the time the balance is
    // checked or the server replies.
    const auto buy = [self = Ref(this), stageId, isCash](UserInfo::CheckPointType balance) {
        // With any other answer the purchase ends here, before anything is sent.
        if (balance != UserInfo::CheckPointType::Possible) return;
        Request(NWMgr::senderM->BuyBigStage(stageId, isCash)).InBackground().Then([self](const OneMessage& reply) {
            // Booked even if the popup no longer exists, because the purchase has been made; only
            // the change of view needs the popup.
            BookPurchase(reply.exstagebuy());
            if (self) self->PopupSetting(PopupState::SPECIAL);
        });
    };
    UserInfo::CheckHavePoint(isCash ? ItemID::Beads : ItemID::Vorava, PriceOf(isCash), buy);
}

// ShowStock counts the item returned here. The tooltip set in OnLoad names the auto drawer by
// itself, so the two have to be changed together.
RefillableItem Pop_SpStageReady::OwnItem() const {
    return RefillableItem::AutoDrawer();
}

// Called on each Open, so the label does not keep the stock from an earlier showing.
void Pop_SpStageReady::ShowStock() {
    txtSpItemCount->SetText(StockText(OwnItem()));
}
