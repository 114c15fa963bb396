#pragma once
// Names a stage's difficulty, in its colour. Attribute: colors (easy, normal and hard).

#include "engine/widgets/Label.h"

class DifficultyLabel : public Label {
public:
    void SetDifficulty(int difficulty);

private:
    void Configure(Attributes& attributes) override;

    std::vector<Color> colors;
};
