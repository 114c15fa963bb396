// Plugs the upper layers into the narrow interfaces through which the lower ones reach up, for as long as it lives.
#pragma once

#include "app/LobbyNavigation.h"
#include "app/ScreenPrompts.h"
#include "engine/core/Object.h"

class Wiring : public Object {
public:
    Wiring();
    ~Wiring() override;

private:
    ScreenPrompts prompts;
    LobbyNavigation navigation;
};
