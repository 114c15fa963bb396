// Shows the smoothed frame time and rate in the label on its node.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class FrameChecker : public Component {
    void OnUpdate() override;

    Child<Label> text{this, "."};
    float deltaTime = 0;
};
