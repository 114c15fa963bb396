#include "app/Wiring.h"

#include "assets/AssetManager.h"
#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"

Wiring::Wiring() {
    AssetManager::RuntimeInitializeOnLoad();
    DataMgr::RuntimeInitializeOnLoad();
    UserInfo::ResetForNewRun();
    PlayerPrompts::Plug(&prompts);

    NWMgr::OnCouponRedeemed.Add(this, [] {
        if (UIMgr::Instance) UIMgr::Instance->LobbyCheck();
    });
}

Wiring::~Wiring() {
    PlayerPrompts::Plug(nullptr);
    UserInfo::ResetForNewRun();
}
