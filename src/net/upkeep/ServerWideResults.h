// The reactions to results that speak of the server as a whole: an old client, a fatal error, maintenance, overload.
#pragma once

#include "protocol/Protocol.h"

class ServerWideResults {
public:
    static void Handle(const OneMessage& msg);

    // Whether Handle shows the player something for this result, so that the request's owner need not.
    static bool TellsPlayer(ResultCode result);

private:
    static void ReconnectAfterTermination();
    // Signs in again, from the login server on.
    static void TERMINATION_SERVER(int tryCount);
    static void OnLoginAgainFailed(ResultCode result, int tryCount);
};
