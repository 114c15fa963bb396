// Fits its node to the part of the screen that no notch or rounded corner hides, whenever it is enabled.
#pragma once

#include "engine/scene/Component.h"

class SafeAreaPanel : public Component {
protected:
    void OnEnable() override;
};
