/*
 * Limits a slider of canvas sizes to what the player may use and offers an unlock for the last
 * one. UpdateContent derives the limit, SetIndex applies it, and ClaimUnlock lifts it after an ad.
 * The slider value is an index into canvasSizes, not a size.
 */
#include "userstage/editor/SizePicker.h"

#include "data/DataMgr.h"
#include "data/UserStageRules.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"
#include "userstage/editor/AC_Editor.h"
#include "userstage/editor/ItemOrAd.h"

REGISTER_COMPONENT(SizePicker);

void SizePicker::OnLoad() {
    slider->onValueChanged.Add(this, [this] {
        // Puts a locked choice back before listeners hear of it: if the slider is dragged to 4
        // with a limit of 3, they read index 3. SetIndex does not notify, so this handler does not
        // run again.
        SetIndex(Index());
        onSizeChanged.Raise();
    });
    unlockBtn->onClick.Add(this, &SizePicker::OfferUnlock);
}

int SizePicker::Size() const {
    return UserStageRules::canvasSizes.at(Index());
}

void SizePicker::SetIndex(int index) {
    slider->SetValueWithoutNotify(static_cast<float>(std::min(index, maxValue)));
    txtSize->SetText(Format("{0} X {0}", Size()));
}

void SizePicker::UpdateContent() {
    const bool ownsPackage = UserInfo::IsBuyColorPackage();
    const int adUnlocks = UserInfo::localAdViewCount.adViewCStageSize;
    const bool isLocked = !ownsPackage && adUnlocks <= 0;
    maxValue = isLocked ? basicMaxValue : unlockMaxValue;
    unlockBtn->SetActive(isLocked);
    lockMark->SetActive(isLocked);
    sizeUnlockText->SetActive(!ownsPackage);
    sizeUnlockText->SetText(Format(DataMgr::GetString("_canvas_up_ad_text"), adUnlocks));
    // A limit that has dropped also pulls the slider down, from 4 to 3.
    SetIndex(Index());
}

void SizePicker::OfferUnlock() {
    const auto goToShop = [this] {
        onGoToShop.Raise();
        if (auto* editor = UIMgr::Instance->GetActiveAddContent<AC_Editor>()) editor->VisitShop();
    };
    OfferItemOrAd({.title = DataMgr::GetString("_special_size"),
                   .mainContent = DataMgr::GetString("_canvas_sizeup_desc"),
                   .subContent = DataMgr::GetString("_art_package_unlock_desc"),
                   .adContent = DataMgr::GetString("_canvas_sizeup_ad_desc"),
                   .expandButton = {.contentText = DataMgr::GetString("_goto_buy_package"),
                                    .btnText = DataMgr::GetString("_common_goto_shop"),
                                    .callback = WhileAlive(this, goToShop)}},
                  nullptr, WhileAlive(this, [this] { ClaimUnlock(); }));
}

void SizePicker::ClaimUnlock() {
    Request(NWMgr::senderM->AdViewReward(UserStageRules::kLargeCanvasAdId)).Then([self = Ref(this)](const OneMessage&) {
        // Runs even if the picker is gone, since the reward belongs to the player; only the
        // widgets below need self. The count is set to 1, so unlocks do not add up.
        UserInfo::localAdViewCount.adViewCStageSize = 1;
        SystemUI::ShowPopup(DataMgr::GetString("_canvas_up_ad_pop_text"));
        if (!self) return;
        self->UpdateContent();
        self->onUnlocked.Raise();
    });
}
