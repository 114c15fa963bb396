/*
 * Keeps a combo's count and time together, so that both end at once.
 */
#include "stageflow/bars/ComboMeter.h"

#include "data/Truncate.h"

void ComboMeter::Reset() {
    count = 0;
    time = 0;
}

void ComboMeter::Pass(float seconds) {
    time -= seconds;
    // Reset also clears a time that has fallen below 0, which would otherwise eat into the next
    // gain.
    if (time <= 0) Reset();
}

void ComboMeter::AddSegments(int stack) {
    if (count == 0) count = 1;
    AddTime(PartTime() * static_cast<float>(stack));
}

void ComboMeter::AddLineTime(int drawCount) {
    AddTime(rules.GetComboAdd_ComboTime(drawCount, count));
}

// If comboTime were 6, a segment would be 2, and a time of 5 would give 2 full ones.
int ComboMeter::FullSegments() const {
    return Truncate(time / PartTime());
}
