// The 20-player mode: three rounds on a common picture, after each of which the last are out. The battle server names
// the times and the rankings; the board of a round is laid out when its start has passed.
#pragma once

#include "engine/time/Timers.h"
#include "stageflow/battle/BattleMode.h"
#include "stageflow/battle/RoundClock.h"

class SurvivalMood;
class SurvivalRankings;

class SurvivalMode : public BattleMode {
public:
    using BattleMode::BattleMode;

    bool IsClearPending() const override;
    Vec2 Locate(BoardHost::Landmark landmark) const override;

private:
    static constexpr double kRankUpdateSeconds = 0.25;

    Reserves SetUpBars() override;
    void SetUpBattle() override;
    void OnLateUpdate() override;

    void RingBell();
    void OpenNextRound();
    void RoundReady();
    Routine FlipBoard();
    void P20_Ready();

    void OnPlayData(const OneMessage::PlayData& play);
    void OnBeginRound(const OneMessage::BeginRound& begin);
    void OnBattleEnd(const OneMessage::BattleEnd& end);
    void OnResult(const OneMessage::BattleResult& result);
    void OnQuestStackExecute(int combo);
    void UpdateRanks();

    RoundClock clock;
    Throttle rankSort{kRankUpdateSeconds};
    bool ranksLive = true;  // false from the end of a round until the next is announced
    int stackIndex = 0;
    Ref<SurvivalMood> mood;
    Ref<SurvivalRankings> rankings;
};
