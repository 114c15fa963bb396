// What every request to start a stage needs, from the map or for another try.
#pragma once

#include <vector>

#include "protocol/Protocol.h"

class StageEntry {
public:
    static constexpr float kReplySeconds = 5;

    // Notes for each of the four in-game items whether its unlimited period is running, and lists those for which it
    // is.
    static std::vector<int> MarkUnlimitedItems();

    // Takes the stage that a start reply names, refused or not, as the one in play. A reply that names none changes
    // nothing.
    static void NoteStageInPlay(const OneMessage& reply);
};
