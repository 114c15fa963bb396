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
