// What the player is told when a connection or a sign-in fails.
#pragma once

#include <string>

#include "protocol/Protocol.h"

class NetMessages {
public:
    // A popup whose every answer ends the app.
    static void ShowThenQuit(const std::string& text);

    // The texts of two keys, one below the other.
    static std::string TwoLines(std::string_view firstKey, std::string_view secondKey);
    static std::string ServerUnreachable();
    // Names the result, as in "ResultInvalidPacket", or says it in words where the player can't act on its name.
    static std::string LoginFailed(ResultCode result);
};
