// A step of a trailer's extension: bought, locked by the score, for sale, or waiting for the step before.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

class UserTrailerData;

class UI_Node_TrailerExtends : public ListItem {
public:
    Child<Button> extendBtn{this, "extendBtn"};
    Child<Particles> unLockPs{this, "unLockPs"};

    void SetContent(const UserTrailerData& trailer);

private:
    Child<Image> extendIcon{this, "extendIcon"};
    Child<Image> gaugeImage{this, "gaugeImage"};
    Child<Label> nodeTitleText{this, "nodeTitleText"};
    Child<Label> nodeDescText{this, "nodeDescText"};
    Child<Label> pointText{this, "pointText"};
    Child<Label> lockText{this, "lockText"};
    Child<Node> rockObj{this, "rockObj"};
    Child<Node> roectIcon{this, "roectIcon"};
    Child<Node> completedObj{this, "completedObj"};
};
