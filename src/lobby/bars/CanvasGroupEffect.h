// Fades a bar of the lobby in or out. It stops or starts answering to the pointer at once.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroupEffect {
public:
    static Subscription Show(Node* group, bool show);
};
