#include "lobby/Tab_StageSelect.h"

#include "lobby/bars/QFStateBar.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(Tab_StageSelect);

void Tab_StageSelect::OnVisible() {
    Lobby_TabPanel::OnVisible();
    QFStateBar::SetStaggMode(UserInfo::StageModeValue());
}

void Tab_StageSelect::OnNotVisible() {
    Lobby_TabPanel::OnNotVisible();
    QFStateBar::SetStaggMode(LocalData::StageModeValue::WoolMode);
}
