// Starts the lobby scene: opens the lobby panel on the page where the player belongs, and sets the first alarms.
#pragma once

#include "engine/scene/Component.h"

class LobbyScene : public Component {
public:
    // Reads what the lobby's first frame would otherwise read, a file a frame, while the scene before it runs.
    static Routine ReadAhead();
    // Builds the lobby panel's nodes a frame from now, for its first frame to take. Its texts are those of the language
    // in force, so this waits until the language file has been read for the last time before the lobby.
    static Routine BuildAhead();

private:
    void OnStart() override;
    Routine StartUp();
};
