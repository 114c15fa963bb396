// The icon over the yarn in a trailer: its mood, or that it would like to be petted. Attribute: favorabilitySprite.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "trailer/scene/UIFollowObject.h"

class UI_Trailer_YarnEmoji : public UIFollowObject {
public:
    Child<Button> onClickBtn{this, "emojiObj"};

    // A number that is no mood shows no picture.
    void SetEmoji(int mood);
    void SetFavorability() { emojiIcon->SetSprite(favorabilitySprite); }
    void SetActiveEmoji(bool shown) { onClickBtn->SetActive(shown); }

    // A speech bubble in the icon's place; flipped, it leans the other way.
    void PlayDialog(std::string text, bool isFlip);
    void StopDialog() { dialogTween->SetActive(false); }

private:
    void Configure(Attributes& attributes) override;

    Child<Image> emojiIcon{this, "emojiIcon"};
    Child<Tween> dialogTween{this, "remarkObj"};
    Child<Label> dialogText{this, "remarkText"};
    Sprite favorabilitySprite;
};
