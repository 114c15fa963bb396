// Starts the lobby scene: opens the lobby panel on the page where the player belongs, and sets the first alarms.
#pragma once

#include "engine/scene/Component.h"

class LobbyScene : public Component {
private:
    void OnStart() override;
    Routine StartUp();
};
