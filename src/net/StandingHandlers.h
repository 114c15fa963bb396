// The handlers of what the servers send unasked, and of replies that no screen waits for.
#pragma once

#include "protocol/Protocol.h"

class MWMgrReader;

class StandingHandlers {
public:
    static void RegistReader(MWMgrReader& reader);

    // Also for whoever takes a battle's result over with NWMgr::OnBattleResult.
    static void BookBattleRewards(const OneMessage::BattleResult& result);
};
