#include "app/Wiring.h"

#include "assets/AssetManager.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"

Wiring::Wiring() {
    AssetManager::RuntimeInitializeOnLoad();
    DataMgr::RuntimeInitializeOnLoad();
    UserInfo::ResetForNewRun();
    PlayerPrompts::Plug(&prompts);
    Navigation::Plug(&navigation);
    NWMgr::OnBattleReconnect.Add(this, [](int roomId) { GamePlayInfo::RoomId = roomId; });
}

Wiring::~Wiring() {
    Navigation::Plug(nullptr);
    PlayerPrompts::Plug(nullptr);
    UserInfo::ResetForNewRun();
}
