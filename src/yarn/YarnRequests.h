// The requests that more than one yarn screen makes, with what their replies do to the player state. The callbacks
// follow a success, and may outlive their screen.
#pragma once

#include <cstdint>
#include <functional>

#include "protocol/Protocol.h"

class YarnRequests {
public:
    // Collects what the main yarn or an equipped collection has made, and shows it. `restart` gets the time from which
    // the ability charges again.
    static void Collect(int id, std::function<void(int64_t baseTime)> restart);

    // Books a touch or a gift. False when the reply names a yarn that the player doesn't own.
    static bool ApplyFavorability(const OneMessage::YarnFavorability& reply);
};
