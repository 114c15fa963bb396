// An invisible touch area: while it is enabled, its node takes the pointer.
#pragma once

#include "engine/scene/Component.h"

class EmptyImage : public Component {
protected:
    void OnEnable() override { node->blocks = true; }
    void OnDisable() override { node->blocks = false; }
};
