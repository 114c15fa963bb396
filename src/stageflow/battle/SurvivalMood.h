// Lets the player feel their place in a 20-player round: particles around the board, the background and the music.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "stageflow/battle/SurvivalRules.h"

class SurvivalMood : public Component {
public:
    void Show(SurvivalRules::Standing next);

private:
    Child<Particles> round_winner_eff{this, "round_winner_eff"};
    Child<Particles> Round_danger_eff{this, "Round_danger_eff"};
    SurvivalRules::Standing standing = SurvivalRules::Standing::Safe;
};
