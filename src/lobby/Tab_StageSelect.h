// The lobby's page with the world map, which it rebuilds when the player switches worlds.
#pragma once

#include "lobby/map/WorldmapScroll.h"
#include "state/local/LocalData.h"
#include "ui/Lobby_TabPanel.h"

class Tab_StageSelect : public Lobby_TabPanel {
public:
    void OnVisible() override;
    void OnNotVisible() override;
    void Replace() override { worldmapScroll->SetContents(false); }

private:
    void OnCreate() override;
    void SetStageMode(LocalData::StageModeValue world, bool change);

    Child<WorldmapScroll> worldmapScroll{this, "WorldMap"};
};
