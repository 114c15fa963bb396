// The battle of four: each knits a picture of their own, with rocks in the way.
#pragma once

#include "stageflow/battle/RaceMode.h"

class FourPlayerMode : public RaceMode {
public:
    using RaceMode::RaceMode;

private:
    Reserves SetUpBars() override;
    void SetUpBattle() override;
    const char* CardsTemplate() const override { return "battle/CardsOfFour"; }
    void PlaceBlocks() override;
    std::string Verdict(int place) const override;
    void OnRivalFinished(int player) override;
    void OnRivalLeft(int player) override;

    // The bottom bar names the best place still open: first until a rival has finished, and so on.
    void ShowGoal();
    Routine ShowGoalAfterNews();

    Subscription goalShown;
};
