/*
 * Shows either a tappable icon or a speech bubble over the followed target; starting the bubble
 * hides the icon, and stopping it does not bring the icon back.
 */
#include "trailer/scene/UI_Trailer_YarnEmoji.h"

#include "ui/IconMgr.h"

REGISTER_COMPONENT(UI_Trailer_YarnEmoji);

void UI_Trailer_YarnEmoji::Configure(Attributes& attributes) {
    UIFollowObject::Configure(attributes);
    ReadSprite(attributes, "favorabilitySprite", favorabilitySprite);
}

void UI_Trailer_YarnEmoji::SetEmoji(int mood) {
    emojiIcon->SetSprite(IconMgr::GetYarnEmojiIcon(mood));
}

void UI_Trailer_YarnEmoji::PlayDialog(std::string text, bool isFlip) {
    dialogText->SetText(std::move(text));
    // The text is mirrored once more, so that it still reads.
    for (Node* part : {dialogTween->node, dialogText->node}) part->SetScale({isFlip ? -1 : 1, 1});
    SetActiveEmoji(false);
    dialogTween->SetActive(true);
    // A remark made during another one plays from the start.
    dialogTween->Restart();
}
