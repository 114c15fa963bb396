/*
 * Turns polled round times into events, remembering the last second and bell reported so that
 * neither repeats.
 */
#include "stageflow/battle/RoundClock.h"

#include <utility>

void RoundClock::Reset(int64_t pastMs) {
    bellIdx = static_cast<int>(pastMs / kBellMs);
    timeCount = -1;
}

std::optional<int> RoundClock::NextSecond(int64_t remainingMs) {
    if (!IsCountingDown(remainingMs)) return std::nullopt;
    // Rounds up: 4,200 ms left gives 5, and 1 ms still gives 1.
    const auto second = static_cast<int>((remainingMs + kSecondMs - 1) / kSecondMs);
    return std::exchange(timeCount, second) == second ? std::nullopt : std::optional(second);
}

bool RoundClock::Rings(int64_t pastMs) {
    if (bellIdx >= pastMs / kBellMs) return false;
    ++bellIdx;
    return true;
}
