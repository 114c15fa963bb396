/*
 * Drives the widgets that the result popups share. ShowVerdict comes first, as it zeroes the
 * counters and empties the gift slots that ShowCounters and AddGift then fill. The OK button and
 * the back key both end in OnButtonOk, which passes the answer to the callback.
 */
#include "stageflow/popups/ResultPopup.h"

#include "data/DataMgr.h"
#include "data/Truncate.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "meta/ads/AdMgr.h"
#include "meta/shop/ItemTexts.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

namespace {

// Inclusive: IsGift still accepts this id.
constexpr int kLastGift = 100989;

}  // namespace

void ResultPopup::Configure(Attributes& attributes) {
    PopupBase::Configure(attributes);
    ReadSprite(attributes, "spriteClear", spriteClear);
    ReadSprite(attributes, "spriteFailed", spriteFailed);
}

void ResultPopup::OnLoad() {
    btnOk->onClick.Add(this, &ResultPopup::OnButtonOk);
}

bool ResultPopup::Close(bool esc) {
    if (!esc) return PopupBase::Close(false);
    // The back key presses OK instead of closing, so that the answer is given either way; false
    // tells the caller that nothing was closed here.
    btnOk->Click();
    return false;
}

void ResultPopup::SetDoubleReward() {
    // Works on the text as it stands: "120" becomes "120 X2". It therefore has to follow
    // ShowCounters, which would overwrite the mark, and a second call would add another.
    for (Label* counter : {txtGetFuzzetPassPoint.Get(), txtVorava.Get()}) counter->SetText(counter->Text() + " X2");
}

void ResultPopup::MedalAllClearSound() {
    SoundMgr::Play("medalAllClear");
}

void ResultPopup::ShowAdIfDue(int playCount) {
    // With a cycle of 3, plays 3 and 6 are due, and so is a count of 0. The cycle itself must not
    // be 0.
    if (UserInfo::GetItemCnt(ItemID::AdClear) <= 0 && playCount % Define::popADCycle == 0) AdMgr::ShowPopupAd();
}

bool ResultPopup::IsGift(int id) {
    return id >= ItemID::Fudge && id <= kLastGift;
}

void ResultPopup::ShowVerdict(bool cleared) {
    imgResult->SetSprite(cleared ? spriteClear : spriteFailed);
    txtResult->SetKey(cleared ? "_result_clear" : "_result_failed");
    if (cleared) {
        SoundMgr::Play("clear");
        confetti->Play();
    }
    ShowCounters(0, 0);
    // The next gift goes into the first slot again.
    giftCount = 0;
    candyRewardPanel->SetActive(false);
    for (Node* slot : candyItemObjs) slot->SetActive(false);
}

void ResultPopup::ShowGoals(const StageOutcome& outcome) {
    // Without the time medal the row shows the failure text in place of the seconds.
    txtRemainTime->SetText(outcome.TimeMedal() ? Format("{0}s", Truncate(outcome.remainingTime))
                                               : DataMgr::GetString("_timeout_fail"));
    txtGetPoint->SetText(Format("{0:#,0} / {1:#,0}", outcome.finalPoint, outcome.maxPoint));
    for (int i = 0; i < imgHartCoins.size(); ++i) {
        imgHartCoins[i]->SetActive(i < outcome.obtainHartCoin);
        // With 2 coins, the particles at 0 and 1 play, so there must be a particle entry for each
        // coin obtained.
        if (i < outcome.obtainHartCoin) parHartCoins[i]->Play();
    }
}

void ResultPopup::ShowCounters(int passPoint, int vorava) {
    txtGetFuzzetPassPoint->SetText(std::to_string(passPoint));
    txtVorava->SetText(FormatValue(vorava, "#,0"));
}

void ResultPopup::AddGift(const ItemContent& gift) {
    // Gifts beyond the last slot are dropped. The same index serves the slot, image, count and
    // name lists, which must be equally long.
    if (giftCount == candyItemObjs.size()) return;
    candyRewardPanel->SetActive(true);
    candyItemObjs[giftCount]->SetActive(true);
    candyImage[giftCount]->SetSprite(IconMgr::GetIcon(gift.id()));
    candyCountText[giftCount]->SetText(Format("+{0}", gift.number()));
    candyNameText[giftCount]->SetText(ItemTexts::Name(gift.id()));
    ++giftCount;
}
