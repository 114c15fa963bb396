// Starts the lobby scene: opens the lobby panel on the page where the player belongs, and sets the first alarms.
#pragma once

#include "engine/scene/Component.h"

class LobbyScene : public Component {
public:
    // Reads what the lobby's first frame would otherwise read, a file a frame, while the scene before it runs.
    static Routine ReadAhead();

private:
    void OnStart() override;
    Routine StartUp();
};
