/*
 * Tracks running waits by kind, each with a timer that turns silence into a loss. Begin, End and
 * Lose all go through the one map, which also decides when the loading indicator and the frame
 * subscription stop.
 */
#include "net/PendingReplies.h"

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "ui/SystemUI.h"

void PendingReplies::Begin(OneMessage::Type kind, float seconds, bool showsIndicator, LossHandler onLost) {
    // emplace would keep an older entry, so that one is ended first. Its loss handler is not
    // called.
    End(kind);
    const auto timer = Timers::After(this, seconds, [this, kind] { Lose(kind, OneMessage::ERROR_NOREPLAY); });
    waits.emplace(kind, Entry{timer, showsIndicator, std::move(onLost)});
    if (showsIndicator) SystemUI::SetLoading(true);
    // A reply is read in the frame after it comes.
    if (!keepingFrames.Active()) keepingFrames = Timers::EveryFrame(this, Time::WantFrames, Phase::Early);
}

bool PendingReplies::End(OneMessage::Type kind) {
    const auto ended = waits.extract(kind);
    if (!ended) return false;

    ended.mapped().timer.Cancel();
    if (waits.empty()) keepingFrames.Cancel();
    const bool stillWanted = std::ranges::any_of(waits, [](const auto& wait) { return wait.second.showsIndicator; });
    if (ended.mapped().showsIndicator && !stillWanted) SystemUI::SetLoading(false);
    return true;
}

bool PendingReplies::Lose(OneMessage::Type kind, ResultCode cause) {
    const auto wait = waits.find(kind);
    if (wait == waits.end()) return false;

    // The handler is moved out and the wait ended before the call, so it may begin the same kind
    // again.
    const LossHandler onLost = std::move(wait->second.onLost);
    End(kind);
    Guarded([&] { onLost(cause); });
    return true;
}

void PendingReplies::LoseAll(ResultCode cause) {
    // A loss handler may begin and end waits.
    std::vector<OneMessage::Type> kinds;
    for (const auto& [kind, wait] : waits) kinds.push_back(kind);
    // A kind that an earlier handler has ended is simply not found.
    for (const auto kind : kinds) Lose(kind, cause);
}

void PendingReplies::ForgetAll() {
    while (!waits.empty()) End(waits.begin()->first);
}
