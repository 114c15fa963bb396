/*
 * Switches a page's node on and off, fetching UIMgr's two bars once.
 */
#include "ui/Lobby_TabPanel.h"

#include "ui/UIMgr.h"

REGISTER_COMPONENT(Tab_Frames);

void Lobby_TabPanel::Init() {
    // SetVisible may come before OnStart, so whichever is first does the work.
    if (mainTab) return;
    mainTab = UIMgr::MainTab;
    stateBar = UIMgr::StateBar;
}

void Lobby_TabPanel::SetVisible(bool visible) {
    if (visible == IsVisible()) return;
    node->visible = visible;
    Init();
}
