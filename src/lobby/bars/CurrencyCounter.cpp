/*
 * Steps a label towards its new amount frame by frame, cancelling the running count first so that
 * it cannot overwrite a newer amount.
 */
#include "lobby/bars/CurrencyCounter.h"

#include "engine/text/Format.h"

REGISTER_COMPONENT(CurrencyCounter);

namespace {
constexpr int64_t kCountFrames = 60;
}

void CurrencyCounter::Show(int64_t amount) {
    counting.Cancel();
    Write(amount);
}

void CurrencyCounter::CountUp(int64_t from, int64_t to) {
    if (!node->ActiveInHierarchy()) return Show(to);
    counting.Cancel();
    counting = Routine::Run(this, Count(from, to));
}

Routine CurrencyCounter::Count(int64_t now, int64_t target) {
    const int64_t difference = target - now;
    // Below 60 the division would give a step of 0 and an endless loop, so small gains land in one
    // frame. A gain of 600 takes 60 frames of 10.
    const int64_t step = difference <= kCountFrames ? difference : difference / kCountFrames;
    do {
        co_await NextFrame();
        now = std::min(now + step, target);
        Write(now);
    } while (now < target);
}

void CurrencyCounter::Write(int64_t amount) {
    txtCount->SetText(FormatValue(amount, "#,0"));
}
