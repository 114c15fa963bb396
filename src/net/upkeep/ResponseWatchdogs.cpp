/*
 * Keeps running timers in the order they were armed; a message and an expired timer both remove an
 * entry through OnRead.
 */
#include "net/upkeep/ResponseWatchdogs.h"

#include <algorithm>

#include "engine/time/Timers.h"

void ResponseWatchdogs::Arm(OneMessage::Type type, float seconds, Action onSilence) {
    const auto timer = Timers::After(this, seconds, [this, type, onSilence = std::move(onSilence)] {
        // The entry is removed before onSilence runs, so onSilence does not find it still listed.
        OnRead(type);
        Call(onSilence);
    });
    observerPackets.push_back({type, timer});
}

void ResponseWatchdogs::OnRead(OneMessage::Type type) {
    const auto oldest = std::ranges::find(observerPackets, type, &ObserverPacket::_type);
    if (oldest == observerPackets.end()) return;
    oldest->dispose.Cancel();
    observerPackets.erase(oldest);
}
