// The lobby's page with the world map, which it rebuilds when the player switches worlds.
#pragma once

#include "lobby/Lobby_TabPanel.h"

class Tab_StageSelect : public Lobby_TabPanel {
public:
    void OnVisible() override;
    void OnNotVisible() override;
};
