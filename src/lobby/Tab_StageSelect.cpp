/*
 * Ties the world map to the page's visibility and to world switches announced by QFStateBar.
 */
#include "lobby/Tab_StageSelect.h"

#include "lobby/bars/QFStateBar.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Tab_StageSelect);

void Tab_StageSelect::OnCreate() {
    QFStateBar::updateStageMode.Add(this, &Tab_StageSelect::SetStageMode);
}

void Tab_StageSelect::SetStageMode(LocalData::StageModeValue, bool change) {
    // With another page in front, a switch does not rebuild the map.
    if (UIMgr::StateBar->barIndex == LobbyPage::WorldMap) worldmapScroll->SetContents(change);
}

void Tab_StageSelect::OnVisible() {
    Lobby_TabPanel::OnVisible();
    worldmapScroll->infiniteScroll->SetEnabled(true);
    worldmapScroll->playerYarn->SetActive(true);
    QFStateBar::SetStaggMode(UserInfo::StageModeValue());
}

void Tab_StageSelect::OnNotVisible() {
    Lobby_TabPanel::OnNotVisible();
    worldmapScroll->infiniteScroll->SetEnabled(false);
    // Off the map the state bar is given WoolMode whatever the player chose; OnVisible gives it
    // the stored world again.
    QFStateBar::SetStaggMode(LocalData::StageModeValue::WoolMode);
}
