// The top bar of the 20-player mode: the other players, the own rank, the bell, the countdowns and the quest combo. A
// battle of four shows only its ground and its count of lines.
#pragma once

#include "stageflow/bars/ComboMeter.h"
#include "stageflow/bars/TopBar.h"

class EffectAmtCtrl;
class Image;
class QFUserCard;
struct PlayerEx;

class TKTopUI_P20 : public TopBar {
public:
    // The longest quest combo; one more line completes it.
    static constexpr int comboGaugeCount_Quest = 6;

    TKTopUI_P20();

    // Gets the count of a quest combo that has ended.
    std::function<void(int)> OnQuestStackExecute;

    // For GamePlayInfo's mode.
    void Init();

    void SetUserCard();
    void SetProgress(float allDrawAblePixelCount);
    void SetRank();
    // Takes away the cards of those who are out, one after the other.
    void SetFailedEffect();

    void SetStackGauge(float fill);
    void SetRemainExecuteTime(int64_t second) { txtRemainExecuteTime->SetText(std::to_string(second)); }
    Vec2 BellPosition() const { return txtRemainExecuteTime->node->WorldPosition(); }

    void SetStartCountPos(Vec2 position);
    void SetStartCoutDown(int second) { CountDown(effectStartCountDowns, second); }
    void SetCountDown(int second) { CountDown(effectCountDowns, second); }

    int GetComboCount() override { return 0; }
    void CashResetCombo() override { quest.Reset(); }
    void ResetCombo_Quest();
    void SetComboGauge_Quest(float remainingComboTime) override;
    void ClearComboGauge_Quest() override { SetComboGauge_Quest(0); }
    void ComboTimePasse_Quest(float deltaTime) override;
    void AddComboGauge_Quest(int stack) override { quest.AddSegments(stack); }
    void CancelCombo_Quest() override { EndCombo(quest.count); }
    int AddComboCount_Quest(int add, int drawCount) override;
    int GetComboCount_Quest() override { return quest.count; }

private:
    QFUserCard* CardOf(const PlayerEx& entry) const;  // null for the player's own
    Routine DropCard(Ref<QFUserCard> card);
    void CountDown(const Children<EffectAmtCtrl>& effects, int second);
    void EndCombo(int count);
    void SetClearComboEffect();

    Child<Node> survivalGroup{this, "survivalGroup"};
    Child<Node> raceGroup{this, "raceGroup"};
    Child<Label> txtRemainExecuteTime{this, "txtRemainExecuteTime"};
    Child<Label> txtRank{this, "txtMyRank"};
    Child<Label> txtRemainNodeTitle{this, "txtRemainNodeTitle"};
    Child<Image> imgStackGauge;
    Children<QFUserCard> userCards;
    Children<EffectAmtCtrl> effectStartCountDowns;
    Children<EffectAmtCtrl> effectCountDowns;
    Children<Image> imgQuestComboGauges;
    Children<EffectAmtCtrl> clearComboEffects;
    ComboMeter quest;
    int particleIdx = 0;
};
