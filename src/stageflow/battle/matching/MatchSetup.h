// Turns the battle server's reply to a join into the match state, with the boards cut as every client cuts them.
#pragma once

#include "protocol/Protocol.h"

class MatchSetup {
public:
    // False for a reply that describes no playable match; the match state is then as it was.
    static bool Apply(const OneMessage::BattleJoin& join);
};
