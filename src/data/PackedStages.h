#pragma once

#include <vector>

#include "data/StageInfo.h"
#include "protocol/Protocol.h"

// The stage results of an account record: five byte strings, each holding a few bits per stage. Scores do not travel
// in them.
class PackedStages {
public:
    // One record for every stage that the bytes cover, also where its bits are all zero; the last world first.
    static std::vector<StageInfo> Unpack(const OneMessage::AccountCheck& account);

    // Writes one result into the string of its world, which grows as needed.
    static void Pack(const StageInfo& result, OneMessage::AccountCheck& account);
};
