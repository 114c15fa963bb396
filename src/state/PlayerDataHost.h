/*
 * Implements DataHost over the static player state. UserInfo::ResetForNewRun plugs an instance in
 * before it clears that state, and the class has no fields to reset.
 */
#pragma once

#include "data/DataHost.h"

// Answers the game data's questions about the player.
class PlayerDataHost : public DataHost {
public:
    void ResetPlayer() override;
    std::optional<World> SelectedWorld() const override;
    float StageAddTime() const override;

    int LanguageIndex() const override;
    void SaveLanguageIndex(int index) override;

    int DailyPatternIndex() const override;
    std::vector<Achieve>& CheckedAchieves() override;
    void SendMissionProgress(const std::vector<Achieve>& progress) override;
};
