// The ways in which a sign-in can end. Any of them may be left empty.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "protocol/Protocol.h"

struct LoginCallbacks {
    Action LoginSuccess;
    Action UserCancel;
    // A step was refused, or its reply was lost (see Request::FailureHandler).
    std::function<void(ResultCode)> LoginFailed;
    // The game server could not be reached.
    Action ConnectFailed;
};
