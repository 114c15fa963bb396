// A battle of one picture each, in which the players watch each other's boards fill up on their cards.
#pragma once

#include <string>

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
    // Another player has completed the whole of their picture.
    virtual void OnRivalFinished(int /*player*/) {}
    // Another player has left the battle.
    virtual void OnRivalLeft(int /*player*/) {}
    // How the player came out of it, from their place in the ranking (1 first).
    virtual std::string Verdict(int place) const = 0;

    void SetUpBattle() override;
    // Play stops, and the ribbon says where the player came and what the battle brought. Returns that place, or 0
    // when the ranking leaves the player out.
    int Finish(const OneMessage::BattleResult& result);

private:
    void BReady();
    Routine AnnounceStart();
    void OnPlayData(const OneMessage::PlayData& play);
    void OnPlayerLeft(const std::string& guid);
    void CountLine(int player, int line);

    Ref<PlayerCards> minimapGroup;
    std::string lastLeaver;  // the name of the last rival who left
};
