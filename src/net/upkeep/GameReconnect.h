// Gets a lost game connection back: six attempts, two seconds apart, and then the player decides.
#pragma once

#include "engine/core/Event.h"

class GameReconnect : public Object {
public:
    // Does nothing while the attempts run or the player is being asked.
    void RequestReConnectGameSever();
    void Cancel();

private:
    void Attempt();
    void Resume();
    void Ask();

    Subscription gameServerReConnectDis;
    int attempts = 0;
    bool asking = false;
};
