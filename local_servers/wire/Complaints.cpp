/*
 * Logs the running count and starts it anew: the first count is told at once, later ones wait
 * until the interval since the last line has passed.
 */
#include "local_servers/wire/Complaints.h"

#include "engine/core/Log.h"

namespace servers {

void Complaints::Tell(std::chrono::milliseconds now) {
    if (unread == 0 || (lastTold && now - *lastTold < kComplaintsInterval)) return;
    Log::Warning("The servers could not read {} {} from peers that had not signed in{}", unread,
                 unread == 1 ? "frame" : "frames", lastTold ? " in the last minute" : "");
    unread = 0;
    lastTold = now;
}

}  // namespace servers
