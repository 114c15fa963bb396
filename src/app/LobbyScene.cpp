#include "app/LobbyScene.h"

#include "engine/input/Screen.h"
#include "lobby/Panel_Lobby.h"
#include "lobby/bars/QFMainTab.h"
#include "stageflow/battle/matching/Tab_Versus.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(LobbyScene);

namespace {

void SetFirstAlarms(UIMgr& manager) {
    manager.SetAlarm("pass", UserInfo::IsNewPass());
    manager.SetAlarm("achievement", UserInfo::RemainAchieveComplete());
    manager.SetAlarm("mission", UserInfo::RemainMissionComplete());
    manager.SetAlarm("grandprix", UserInfo::isGrandprixChanged());
}

}  // namespace

void LobbyScene::OnStart() {
    IconMgr::Empty = Sprite::Get("ui/empty");
    IconMgr::SpExit = Sprite::Get("ui/icon_exit");
    IconMgr::SpRetry = Sprite::Get("ui/icon_retry");
    Start(StartUp());
}

Routine LobbyScene::StartUp() {
    SystemUI::Log("UImgr Start Screen : {0}, {1}", Screen::resolution.x, Screen::resolution.y);
    UIMgr::Instance->lobby->Open(true);
    co_await NextFrame();
    UIMgr::MainTab->Move(UserInfo::VersusContinue ? LobbyPage::Versus : LobbyPage::WorldMap);
    if (UserInfo::VersusContinue) UIMgr::Instance->lobby->Page<Tab_Versus>()->ResumeBattle();
    SetFirstAlarms(*UIMgr::Instance);
}
