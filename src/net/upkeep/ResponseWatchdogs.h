// Timers that fire unless a message of their kind comes first. One message calls off the oldest of its kind only.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "protocol/Protocol.h"

class ResponseWatchdogs : public Object {
public:
    void Arm(OneMessage::Type type, float seconds, Action onSilence);
    void OnRead(OneMessage::Type type);

private:
    struct ObserverPacket {
        OneMessage::Type _type;
        Subscription dispose;
    };

    std::vector<ObserverPacket> observerPackets;
};
