/*
 * Previews what potions would do to a yarn, without taking any from the player's items. ResetExp
 * binds the yarn and clears the choice. Each accepted press then goes through ChoosePotion, which
 * raises the shared count and experience, has ShowPreview redraw texts and buttons, and queues a
 * target for the gauge. ClimbGauge follows those targets over the next frames, so the texts are
 * ahead of the gauge while it climbs.
 */
#include "yarn/info/YarnExpPanel.h"

#include <cmath>

#include "data/DataMgr.h"
#include "engine/time/Time.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(YarnExpPanel);

namespace {

constexpr int kPotionsPerKind = 2;

// Keeps the part of a level already filled: 3.25 gives 0.25. From maxYarnLevel - 1 on the gauge
// stays full, where a whole number would otherwise show it empty.
float FillOf(float levels) {
    return levels >= Define::maxYarnLevel - 1 ? 1 : levels - std::floor(levels);
}

}  // namespace

void YarnExpPanel::OnLoad() {
    for (int i = 0; i < kButtons; ++i) {
        const auto choose = [this, i] { ChoosePotion(i); };
        potionButton[i]->ButtonDown.Add(this, choose);
        potionButton[i]->ButtonPress.Add(this, choose);
    }
}

void YarnExpPanel::ResetExp(const YarnData& data, std::shared_ptr<const UserYarnData> yarn) {
    userYarnData = std::move(yarn);
    for (int i = 0; i < kButtons; ++i) {
        // The first two buttons take potions for the yarn's own kind, the later ones those for all
        // kinds; button 2 gets entry 0 of the second list.
        const YarnKinds kinds = i < kPotionsPerKind ? data.kinds : YarnKinds::All;
        potionIds[i] = DataMgr::GetPotionData(kinds).at(i % kPotionsPerKind).id;
        potionImages[i]->SetSprite(IconMgr::GetIcon(potionIds[i]));
    }
    tempPotionUseCount = {};
    tempAddExp = 0;
    targetRates.clear();
    // A climb left waiting would resume with targetRates.back() on the list just cleared.
    disposeGaugeAni.Cancel();
    tempTotalRate = Preview().levels;
    expGauge->fillAmount = FillOf(tempTotalRate);
    ShowPreview();
}

std::vector<ItemContent> YarnExpPanel::ChosenPotions() const {
    std::vector<ItemContent> potions;
    for (int i = 0; i < kButtons; ++i) potions.push_back(MakeItem(potionIds[i], tempPotionUseCount[i]));
    return potions;
}

void YarnExpPanel::ChoosePotion(int button) {
    // The handlers call this directly, so the limits that ShowPreview set on the button are
    // checked here.
    if (!potionButton[button]->Interactable()) return;
    ++tempPotionUseCount[button];
    tempAddExp += Define::expPotionExp[button];
    ShowPreview();

    targetRates.push_back(Preview().levels);
    // The new climb goes on from tempTotalRate, and targets not yet reached stay queued.
    disposeGaugeAni.Cancel();
    disposeGaugeAni = Start(ClimbGauge());
    onPreview.Raise(Preview().level);
}

YarnGrowth::Progress YarnExpPanel::Preview() const {
    if (!userYarnData) return {};
    return YarnGrowth::ProgressOf(userYarnData->Rate(), userYarnData->totalExp + tempAddExp);
}

void YarnExpPanel::ShowPreview() const {
    const YarnGrowth::Progress preview = Preview();
    const bool canGrow = preview.level < Define::maxYarnLevel;
    levelText->SetText(YarnDisplay::Level(preview.level));
    expText->SetText(canGrow ? YarnDisplay::OutOf(preview.exp, preview.need) : YarnDisplay::kMaxLevel);

    for (int i = 0; i < kButtons; ++i) {
        const int available = UserInfo::GetItemCnt(potionIds[i]) - tempPotionUseCount[i];
        const bool usable = userYarnData && canGrow && available > 0;
        potionCountText[i]->SetText(YarnDisplay::Count(available));
        potionButton[i]->SetInteractable(usable);
        potionDisable[i]->SetActive(!usable);
    }
}

// One level a second.
Routine YarnExpPanel::ClimbGauge() {
    while (!targetRates.empty()) {
        co_await NextFrame();
        // Heads for the newest target and bursts at those on the way: from 1.2 with targets 1.5
        // and 2.1 it passes 1.5 without stopping. At most one target is taken per frame.
        tempTotalRate = std::min(tempTotalRate + Time::Delta(), targetRates.back());
        expGauge->fillAmount = FillOf(tempTotalRate);
        if (tempTotalRate < targetRates.front()) continue;
        Burst(FillOf(targetRates.front()));
        targetRates.pop_front();
    }
}

void YarnExpPanel::Burst(float fill) {
    Particles* burst = psExpUp[psExpUpIdx];
    psExpUpIdx = (psExpUpIdx + 1) % psExpUp.size();
    // Measured from the gauge's middle: at a width of 200, a fill of 0.75 gives 50.
    burst->node->SetX((fill - 0.5f) * expGauge->node->Size().x);
    burst->Play();
}
