// The icon over the yarn in a trailer: its mood, or that it would like to be petted. Attribute: favorabilitySprite.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "trailer/scene/UIFollowObject.h"

class UI_Trailer_YarnEmoji : public UIFollowObject {
public:
    Child<Button> onClickBtn{this, "emojiObj"};

    // A number that is no mood shows no picture.
    void SetEmoji(int mood);
    void SetFavorability() { emojiIcon->SetSprite(favorabilitySprite); }
    void SetActiveEmoji(bool shown) { onClickBtn->SetActive(shown); }

private:
    void Configure(Attributes& attributes) override;

    Child<Image> emojiIcon{this, "emojiIcon"};
    Sprite favorabilitySprite;
};
