#include "app/Wiring.h"

#include "assets/AssetManager.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/Engine.h"
#include "net/NWMgr.h"
#include "stageflow/Panel_Game.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

Ref<SystemPopup> closeQuestion;

Panel_Game* FrontPlayPanel() {
    return UIMgr::Instance ? dynamic_cast<Panel_Game*>(UIMgr::Instance->FrontPanel()) : nullptr;
}

// Leaving a battle before its result loses its reward, so a close of the window asks first there, as the battle's own
// exit does, and a yes leaves the battle as that exit does before the game quits. A battle decided meanwhile takes the
// question back. Elsewhere it quits at once: a stage resumes at the next start, and a purchase is shown then if it was
// booked.
bool AskBeforeLeavingBattle() {
    Panel_Game* panel = FrontPlayPanel();
    if (!panel || !panel->CostsToLeave()) return false;
    if (!closeQuestion) {
        closeQuestion = panel->AskToLeave([] {
            if (Panel_Game* stillPlaying = FrontPlayPanel()) return stillPlaying->LeaveThen(Engine::Quit);
            Engine::Quit();
        });
    }
    return true;
}

}  // namespace

Wiring::Wiring() {
    AssetManager::RuntimeInitializeOnLoad();
    DataMgr::RuntimeInitializeOnLoad();
    UserInfo::ResetForNewRun();
    PlayerPrompts::Plug(&prompts);
    Navigation::Plug(&navigation);
    NWMgr::OnBattleReconnect.Add(this, [](int roomId) { GamePlayInfo::RoomId = roomId; });
    Engine::GuardClose(AskBeforeLeavingBattle);
}

Wiring::~Wiring() {
    Engine::GuardClose(nullptr);
    Navigation::Plug(nullptr);
    PlayerPrompts::Plug(nullptr);
    UserInfo::ResetForNewRun();
}
