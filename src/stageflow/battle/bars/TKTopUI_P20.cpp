/*
 * Displays the room's progress and ranks and runs the quest combo meter. The mode pushes scores,
 * ranks and seconds in, and the bar reads the players from GamePlayInfo. Combo lines and passing
 * time change the quest meter; when a combo runs out, is completed or is cancelled, EndCombo
 * empties the meter and reports the count through OnQuestStackExecute.
 */
#include "stageflow/battle/bars/TKTopUI_P20.h"

#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "stageflow/battle/bars/QFUserCard.h"
#include "ui/IconMgr.h"
#include "ui/effects/EffectAmtCtrl.h"

REGISTER_COMPONENT(TKTopUI_P20);

namespace {

constexpr float kLatestFailSeconds = 1.2f;
constexpr float kFailEffectSeconds = 0.5f;

}  // namespace

TKTopUI_P20::TKTopUI_P20()
    : imgStackGauge(this, "imgStackGauge"),
      userCards(this, "userCard"),
      effectStartCountDowns(this, "effectStartCountDown"),
      effectCountDowns(this, "effectCountDown"),
      imgQuestComboGauges(this, "imgQuestComboGauge"),
      clearComboEffects(this, "clearComboEffect"),
      quest(DataMgr::RuleData) {}

// GameMode must be set beforehand, as it decides which group and labels appear.
void TKTopUI_P20::Init() {
    const bool survival = GamePlayInfo::GameMode == OneMessage::P20_MODE;
    survivalGroup->SetActive(survival);
    raceGroup->SetActive(!survival);
    // In a race the player's own card shows the own count.
    txtRemainNodeTitle->SetActive(survival);
    txtRemainNodeCount->SetActive(survival);
    for (EffectAmtCtrl* effect : node->GetAllInChildren<EffectAmtCtrl>()) effect->SetDeActive(true);
    SetProgress(0);
    SetRemainExecuteTime(0);
    SetStackGauge(0);
    ResetCombo_Quest();
}

// Cards go to the others in index order, skipping the own: with own index 4, player 3 has card 3
// and player 5 has card 4.
QFUserCard* TKTopUI_P20::CardOf(const PlayerEx& entry) const {
    const int idx = entry.player.idx();
    const int own = GamePlayInfo::MyPlayerIndex();
    return idx == own ? nullptr : userCards[idx > own ? idx - 1 : idx];
}

void TKTopUI_P20::SetUserCard() {
    // Hiding all first removes cards of players who are out or whose seat is empty.
    for (QFUserCard* card : userCards) card->SetActive(false);
    for (const PlayerPtr& entry : GamePlayInfo::PlayerInfos) {
        QFUserCard* card = CardOf(*entry);
        if (!card || entry->isFailer) continue;
        card->SetActive(true);
        card->SetYarnIcon(IconMgr::GetYarnCireIcon(entry->player.characterid()));
        card->SetProgress(0);
        card->SetRank(-1);
        // The mark is chosen now but stays hidden until the gauge is full.
        card->SetResult(false);
    }
}

void TKTopUI_P20::SetProgress(float allDrawAblePixelCount) {
    // Zero stands for a fresh start, as from Init, and also keeps the division below from having a
    // zero divisor.
    if (allDrawAblePixelCount == 0) {
        for (QFUserCard* card : userCards) {
            card->SetProgress(0);
            card->SetRank(0);
        }
        return txtRank->SetText("");
    }
    for (const PlayerPtr& entry : GamePlayInfo::PlayerInfos) {
        // A score of 50 on a picture of 200 points fills a quarter.
        const float progress = static_cast<float>(entry->player.score()) / allDrawAblePixelCount;
        if (QFUserCard* card = CardOf(*entry)) card->SetProgress(progress);
    }
    SetRank();
}

// Ranks are taken as they stand, without sorting. A negative one leaves a rival's card blank.
void TKTopUI_P20::SetRank() {
    for (const PlayerPtr& entry : GamePlayInfo::PlayerInfos) {
        if (QFUserCard* card = CardOf(*entry)) card->SetRank(entry->rank);
    }
    txtRank->SetText(std::to_string(GamePlayInfo::MyPlayerInfo->rank));
}

// Needs the failures already marked and those players still in the sorted list. Each card drops in
// its own routine, so their random delays overlap.
void TKTopUI_P20::SetFailedEffect() {
    for (const PlayerPtr& entry : GamePlayInfo::sortPlayer) {
        if (QFUserCard* card = CardOf(*entry); card && entry->isFailer) Start(DropCard(card));
    }
}

// The delay of up to 1.2 seconds scatters the drops. The card stays for another half second under
// the effect, so it is gone after about 1.7 seconds at the latest.
Routine TKTopUI_P20::DropCard(Ref<QFUserCard> card) {
    co_await Seconds(Random::Looks().Range(0.f, kLatestFailSeconds));
    Templates::Instantiate<EffectAmtCtrl>("effect/round_fail_eff", node)->SetEffect(card->node->WorldPosition());
    co_await Seconds(kFailEffectSeconds);
    card->SetActive(false);
}

void TKTopUI_P20::SetStackGauge(float fill) {
    // The stack keeps growing past the last threshold, so the fill can exceed 1.
    imgStackGauge->fillAmount = Clamp01(fill);
}

void TKTopUI_P20::SetStartCountPos(Vec2 position) {
    for (EffectAmtCtrl* effect : effectStartCountDowns) effect->SetPos(position);
}

// Two effects take turns, so that one number can fade while the next appears.
void TKTopUI_P20::CountDown(const Children<EffectAmtCtrl>& effects, int second) {
    // Both countdowns share particleIdx, which alternates between 0 and 1, so each set needs two
    // effects.
    effects[particleIdx]->SetEffect();
    effects[particleIdx]->node->GetInChildren<Label>()->SetText(std::to_string(second));
    particleIdx = 1 - particleIdx;
}

// Drops the combo without reporting it, so no lines are drawn for it, unlike CancelCombo_Quest.
void TKTopUI_P20::ResetCombo_Quest() {
    quest.Reset();
    ClearComboGauge_Quest();
}

void TKTopUI_P20::SetComboGauge_Quest(float remainingComboTime) {
    for (int i = 0; i < imgQuestComboGauges.size(); ++i) {
        imgQuestComboGauges[i]->fillAmount = quest.SegmentFill(i, remainingComboTime);
    }
}

void TKTopUI_P20::ComboTimePasse_Quest(float deltaTime) {
    // Kept from before Pass, which can bring the count to zero; the ended combo is reported with
    // this value.
    const int count = quest.count;
    quest.Pass(deltaTime);
    if (count != 0 && quest.count == 0) EndCombo(count);
    SetComboGauge_Quest(quest.time);
}

// Returns the count after the line, which starts over when the line completes the combo.
int TKTopUI_P20::AddComboCount_Quest(int add, int drawCount) {
    quest.count += add;
    if (quest.count > comboGaugeCount_Quest) {
        // Leaves out the completing line: going from 6 to 7 reports 6.
        EndCombo(quest.count - 1);
        SetClearComboEffect();
    }
    // Comes after a possible reset, so the line's time goes to the meter as it now stands.
    quest.AddLineTime(drawCount);
    return quest.count;
}

void TKTopUI_P20::EndCombo(int count) {
    // Reset before the call, so a handler that adds to the combo starts from an empty meter. count
    // is a copy and survives the reset.
    quest.Reset();
    Call(OnQuestStackExecute, count);
}

void TKTopUI_P20::SetClearComboEffect() {
    for (EffectAmtCtrl* effect : clearComboEffects) effect->SetEffect();
}
