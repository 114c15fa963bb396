#pragma once

#include "protocol/Protocol.h"

// The mode of the match being set up or played: the one member of GamePlayInfo that the player state needs.
struct MatchMode {
    static inline OneMessage::GameMode GameMode = OneMessage::CANCEL;
};
