#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

// A component for trying out the error log from a scene.
class NewBehaviourScript : public Component {
public:
    void Test(std::string_view text) const { Log::Error("{}", text); }
};
