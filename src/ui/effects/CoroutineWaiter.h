// The pooled token of a motion: take one, set its EndCall, and hand it to the motion.
#pragma once

#include <memory>

#include "engine/core/Event.h"

class CoroutineWaiter : public std::enable_shared_from_this<CoroutineWaiter> {
public:
    using Ptr = std::shared_ptr<CoroutineWaiter>;

    // Never one that somebody still holds, so an ended token reads as ended for as long as it is watched.
    static Ptr GetWaiter(Action endCall = {});

    Action EndCall;

    bool IsWaite() const { return !endWaite; }
    void EndWait();  // only the first call counts

private:
    bool endWaite = false;
};
