// The tab of the yarn popup that shows a yarn's favorability, and the dialogues and emoticons that it unlocks.
#pragma once

#include "ui/widgets/PieceFillGauge.h"
#include "yarn/info/UI_Node_Favorability_Info.h"

class UserYarnData;

class FavorabilityTab : public Component {
public:
    // `yarn` is null when the player doesn't own it.
    void SetupFavorabilityContent(int yarnId, const UserYarnData* yarn) const;

private:
    Child<PieceFillGauge> pieceFillGauge{this, "pieceFillGauge"};
    Child<Label> currentFavorabilityText{this, "currentFavorabilityText"};
    Child<Label> maxFavorabilityText{this, "maxFavorabilityText"};
    Child<Label> dialogueCountText{this, "dialogueCountText"};
    Child<Label> emoticonCountText{this, "emoticonCountText"};
    Children<UI_Node_Favorability_Info> dialogueNodes{this, "dialogueNode"};
    Children<UI_Node_Favorability_Info> emoticonNodes{this, "emoticonNode"};
};
