#include "app/Wiring.h"

#include "assets/AssetManager.h"
#include "data/DataMgr.h"
#include "state/UserInfo.h"

Wiring::Wiring() {
    AssetManager::RuntimeInitializeOnLoad();
    DataMgr::RuntimeInitializeOnLoad();
    UserInfo::ResetForNewRun();
    PlayerPrompts::Plug(&prompts);
}

Wiring::~Wiring() {
    PlayerPrompts::Plug(nullptr);
    UserInfo::ResetForNewRun();
}
