/*
 * Shows a difficulty's text and tints it from a configured list.
 */
#include "userstage/gallery/DifficultyLabel.h"

#include "engine/scene/Attributes.h"
#include "userstage/StageTexts.h"

REGISTER_COMPONENT(DifficultyLabel);

void DifficultyLabel::Configure(Attributes& attributes) {
    Label::Configure(attributes);
    attributes.Read("colors", colors);
}

void DifficultyLabel::SetDifficulty(int difficulty) {
    SetText(StageTexts::Difficulty(difficulty));
    // A difficulty outside the list keeps whatever colour the label had.
    if (difficulty >= 0 && difficulty < std::ssize(colors)) color = colors[difficulty];
}
