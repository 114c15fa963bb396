// The waits that Request has begun, one of a kind at most. It keeps the loading indicator on while one of them wants
// it, and ends each exactly once: answered, lost or forgotten.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Event.h"
#include "protocol/Protocol.h"

class PendingReplies : public Object {
public:
    using LossHandler = std::function<void(ResultCode cause)>;

    void Begin(OneMessage::Type kind, float seconds, bool showsIndicator, LossHandler onLost);
    // False when no such wait is running, as for a late reply.
    bool End(OneMessage::Type kind);
    bool Lose(OneMessage::Type kind, ResultCode cause);
    // For a connection that is gone, with whatever it had queued.
    void LoseAll(ResultCode cause = OneMessage::ERROR_NOREPLAY);
    void ForgetAll();

private:
    struct Entry {
        Subscription timer;
        bool showsIndicator;
        LossHandler onLost;
    };

    std::map<OneMessage::Type, Entry> waits;
    Subscription keepingFrames;
};
