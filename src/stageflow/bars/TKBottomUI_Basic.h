// The bottom bar of the timed stages: the player's yarn, the stage's name and the score, which swells as it changes.
#pragma once

#include <string>

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class TKBottomUI_Basic : public Component {
public:
    // The caption stands above the name: the stage's number, or its author.
    void SetStageName(std::string caption, std::string name);

    int GetScore() const { return score; }
    void SetScore(int value);
    void AddScore(int points) { SetScore(score + points); }
    void SetScoreEffect();

private:
    void OnEnable() override;
    Routine Bubble();

    Child<Image> imgYarn{this, "imgYarn"};
    Child<Label> txtCaption{this, "txtCaption"};
    Child<Label> txtStageName{this, "txtStageName"};
    Child<Label> txtScore{this, "txtScore"};
    Child<Particles> scoreChangeEffect{this, "scoreChangeEffect"};
    int score = 0;
    Subscription pulse;
};
