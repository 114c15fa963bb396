/*
 * Runs the top bar of a timed stage. The combo's count and time live in a ComboMeter, which the
 * methods here change and draw from, while the highest count is kept beside it. For the items of a
 * new stage, DeActiveStageItem clears the buttons, SetUseAbleInItemCount shows the needed ones at
 * 0, and SetInItemEffect flies the uses in and writes the counts on arrival. A button, its
 * effector and its item slot share one index.
 */
#include "stageflow/bars/TKTopUI_Basic.h"

#include "data/DataMgr.h"
#include "data/Truncate.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(TKTopUI_Basic);

namespace {

constexpr float kSecondsBetweenItems = 0.15f;
constexpr float kSecondsAfterFlyIn = 0.1f;
constexpr int kBonusDraws = 1000;
constexpr int kBonusSlots = 3;
constexpr float kBonusDelay = 1;

}  // namespace

TKTopUI_Basic::TKTopUI_Basic() : combo(DataMgr::RuleData) {}

// Brings the stage parts back whichever way the bar is switched, so ShowOnlyCombo has to come
// after this call.
void TKTopUI_Basic::SetActive(bool active) {
    TopBar::SetActive(active);
    effectGround->SetActive(false);
    ShowStageParts(true);
}

void TKTopUI_Basic::ShowStageParts(bool show) {
    btnPause->SetActive(show);
    for (Node* part : stageParts) part->SetActive(show);
}

void TKTopUI_Basic::SetTimeGauge(float reaminTime, float baseTime) {
    imgTimeGauge->fillAmount = InverseLerp(0, baseTime, reaminTime);
}

// For a new stage: unlike CancelCombo, it also forgets the highest combo and redraws. The meter is
// reset first because the label prints its count.
void TKTopUI_Basic::CashResetCombo() {
    combo.Reset();
    maxCombo = 0;
    ClearComboGauge();
}

void TKTopUI_Basic::SetComboGauge(float remainingComboTime) {
    for (int i = 0; i < imgComboGauge.size(); ++i) {
        // With segments of 2 s, a time of 5 fills the three images to 1, 1 and 0.5.
        imgComboGauge[i]->fillAmount = combo.SegmentFill(i, remainingComboTime);
    }
    txtCombo->SetText(Format("{0} {1}", DataMgr::GetString("_play_combo"), combo.count));
}

void TKTopUI_Basic::ComboTimePasse(float deltaTime) {
    // The buff scales the time that passes: at 0.5 the combo lasts twice as long.
    combo.Pass(deltaTime * UserInfo::buffEffect.ComboGaugeSlow);
    SetComboGauge(combo.time);
}

void TKTopUI_Basic::AddComboGauge(int stack) {
    // Only segments that become full now play their effect. Going from 1 full segment to 2 plays
    // index 1 alone. The gauge itself is redrawn by the next ComboTimePasse.
    const int fullBefore = combo.FullSegments();
    combo.AddSegments(stack);
    for (int i = fullBefore; i < std::min(combo.FullSegments(), effectComboGauges.size()); ++i) {
        effectComboGauges[i]->Play();
    }
    effectCombo->Play();
}

int TKTopUI_Basic::AddComboCount(int add, int drawCount) {
    combo.count += add;
    maxCombo = std::max(maxCombo, combo.count);
    // The count is raised first, since the time gained is looked up by the new count.
    combo.AddLineTime(drawCount);
    SetComboGauge(combo.time);
    return combo.count;
}

int TKTopUI_Basic::ButtonCount() const {
    // The smaller of the two sizes, so that an index below it fits both the buttons and the slots.
    return std::min(tkInItembuttons.size(), static_cast<int>(UserInfo::useInGameItems.size()));
}

void TKTopUI_Basic::DeActiveStageItem() {
    for (TKInItemEffector* effector : tkInItemEffectors) effector->Stop();
    yarnAddItemEffect->Stop();
    for (TKInItemButton* button : tkInItembuttons) button->SetActive(false);
}

// Shows buttons but hides none, so those of the previous stage must be cleared beforehand.
void TKTopUI_Basic::SetUseAbleInItemCount() {
    for (int i = 0; i < ButtonCount(); ++i) {
        SlotAt(i)->SetUseAbleCount();
        if (SlotAt(i)->UseAbleCount() > 0) ShowEmptyButton(i);
    }
}

void TKTopUI_Basic::ShowEmptyButton(int itemIdx) {
    TKInItemButton* button = tkInItembuttons[itemIdx];
    button->SetActive(true);
    button->SetButton(*SlotAt(itemIdx));
    button->SetItemCount(0);
}

Routine TKTopUI_Basic::SetInItemEffect() {
    // Counts the effects still in flight. The callbacks share it, as they run after the loop has
    // ended. The first effect waits 0.15 s, the second 0.3 s, and slots without uses take up no
    // delay.
    const auto pending = std::make_shared<int>(0);
    for (int i = 0; i < ButtonCount(); ++i) {
        const IngameItemAvailable& slot = *SlotAt(i);
        if (slot.UseAbleCount() <= 0) continue;
        const float delay = static_cast<float>(++*pending) * kSecondsBetweenItems;
        tkInItemEffectors[i]->SetEffect(delay, slot.itemID, slot.UseAbleCount(), false, tkInItembuttons[i]->node,
                                        [this, i, pending] {
                                            // The real count appears only now, when the last trail
                                            // has arrived.
                                            RePlaceStageItemCount(i);
                                            --*pending;
                                        });
    }
    if (*pending == 0) co_return;

    effectGround->SetActive(true);
    co_await Until([pending] { return *pending == 0; });
    co_await Seconds(kSecondsAfterFlyIn);
    effectGround->SetActive(false);
}

void TKTopUI_Basic::YarnBonus() {
    const float chance = UserInfo::buffEffect.StageItemBonus;
    // A chance of 0.25 wins on 250 of the 1000 draws; one below 0.001 truncates to 0 and cannot
    // win.
    if (chance <= 0 || Random::Range(0, kBonusDraws) >= Truncate(chance * kBonusDraws)) return;
    // The slot is drawn from the first three, so all three must exist.
    if (ButtonCount() < kBonusSlots) return;

    const int itemIdx = Random::Range(0, kBonusSlots);
    // The free use is booked at once, while the button shows it only after the flight. A slot
    // without uses has no button yet and gets an empty one to fly to.
    SlotAt(itemIdx)->freeCount = 1;
    if (!tkInItembuttons[itemIdx]->ActiveSelf()) ShowEmptyButton(itemIdx);
    yarnAddItemEffect->SetEffect(kBonusDelay, SlotAt(itemIdx)->itemID, 1, true, tkInItembuttons[itemIdx]->node,
                                 [this, itemIdx] { RePlaceStageItemCount(itemIdx); });
}

void TKTopUI_Basic::UseRequestStageItem(int itemIdx, int consumCount, float remainTime, bool mapHackRuns,
                                        bool mustUse) {
    const IngameItemAvailable* slot = SlotAt(itemIdx);
    if (!slot) return;
    if (!mustUse && slot->UseAbleCount() < consumCount) return Toast("_info_lackItem");
    if (!mustUse && slot->itemID == ItemID::InItem_2_Time && remainTime <= 0) return Toast("_info_playtime_end");
    // Not waived by `mustUse`: a map hack that is running is never started again from here.
    if (slot->itemID == ItemID::InItem_1_MapHack && mapHackRuns) return Toast("_info_usingItem");
    Use(*slot, consumCount);
}

void TKTopUI_Basic::SetItemUseEffect(int btnIdx) {
    if (btnIdx >= 0 && btnIdx < ButtonCount()) tkInItembuttons[btnIdx]->PlayUserEffect();
}

void TKTopUI_Basic::RePlaceStageItemCount(int itemIdx) {
    // An index outside the buttons is ignored, so callers need not check it.
    if (itemIdx >= 0 && itemIdx < ButtonCount())
        tkInItembuttons[itemIdx]->SetItemCount(SlotAt(itemIdx)->UseAbleCount());
}

void TKTopUI_Basic::RePlaceStageItemCount() {
    for (int i = 0; i < ButtonCount(); ++i) RePlaceStageItemCount(i);
}
