// Changes the player's consent to one kind of push message.
#pragma once

#include "engine/core/Event.h"

class PushConsent {
public:
    // As in UserInfo::pushDatas.
    enum Kind { News, Ads };

    // Nothing changes on the device until the server has taken it. `onSettled` runs either way.
    static void Change(Kind kind, bool agreed, Action onSettled);
};
