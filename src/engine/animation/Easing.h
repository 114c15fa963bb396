// The easing functions. Each maps a progress of 0..1 to a factor that starts at 0 and ends at 1.
#pragma once

#include <optional>
#include <string_view>

enum class Ease {
    Linear,
    Step,  // stays at 0 until the very end
    In,
    Out,
    InOut,
    InBack,   // draws back before it leaves
    OutBack,  // overshoots before it settles
    OutBounce,
    OutElastic,
};

// The progress is clamped to 0..1.
float Eased(Ease ease, float progress);

// The names in templates: linear, step, in, out, inOut, inBack, outBack, outBounce, outElastic.
std::optional<Ease> EaseNamed(std::string_view name);
