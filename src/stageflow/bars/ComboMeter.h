// A running combo: its count, and the time that is left to continue it, which a gauge shows in three segments.
#pragma once

#include "data/RuleData.h"
#include "engine/core/Math.h"

class ComboMeter {
public:
    static constexpr int kSegments = 3;

    explicit ComboMeter(const RuleData& rules) : rules(rules) {}

    int count = 0;
    float time = 0;

    void Reset();
    // The combo ends when its time is used up.
    void Pass(float seconds);
    // Starts a combo when there is none.
    void AddSegments(int stack);
    // For a completed line of that many cells, once it has been counted.
    void AddLineTime(int drawCount);

    int FullSegments() const;
    float SegmentFill(int segment, float atTime) const {
        return Clamp01(atTime / PartTime() - static_cast<float>(segment));
    }

private:
    float PartTime() const { return rules.comboTime / kSegments; }
    void AddTime(float seconds) { time = std::min(time + seconds, rules.comboTime); }

    const RuleData& rules;
};
