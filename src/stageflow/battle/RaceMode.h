// A battle of one picture each, in which the players watch each other's boards fill up on their cards.
#pragma once

#include "stageflow/battle/BattleMode.h"

class PlayerCards;

class RaceMode : public BattleMode {
public:
    using BattleMode::BattleMode;

    Vec2 Locate(BoardHost::Landmark landmark) const override;

protected:
    static constexpr float kTopReserve = 200;

    // A template whose root is a PlayerCards.
    virtual const char* CardsTemplate() const = 0;
    virtual void PlaceBlocks() = 0;
    // Another player has completed that line of their picture.
    virtual void OnRivalLine(int /*line*/) {}

    void SetUpBattle() override;
    void Finish();

private:
    void BReady();
    Routine AnnounceStart();
    void OnPlayData(const OneMessage::PlayData& play);
    void CountLine(int player, int line);

    Ref<PlayerCards> minimapGroup;
};
