/*
 * Computes the easing factors and looks easings up by their template names. Eased settles both
 * ends itself, so the helpers see only progress strictly between 0 and 1.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace {

// The lowest point is about -0.1, near t = 0.42; at t = 1 the two terms leave exactly 1.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall followed by three ever smaller hops, all of them arcs of one parabola.
float OutBounce(float t) {
    // The widths of the fall and the hops add up to this: 1 + 1 + 0.5 + 0.25. The hops dip to
    // 0.75, 0.9375 and about 0.984.
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    const auto hop = [x](float from, float to) { return 1 + (x - from) * (x - to); };
    if (x < 1) return x * x;
    if (x < 2) return hop(1, 2);
    if (x < 2.5f) return hop(2, 2.5f);
    return hop(2.5f, kSpan);
}

float OutElastic(float t) {
    constexpr float kDamping = 10;
    // The odd quarter swing makes the cosine zero at t = 1, so the curve meets 1 without a jump.
    constexpr float kSwings = 3.25f;
    return 1 - std::exp2(-kDamping * t) * std::cos(2 * kPi * kSwings * t);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float t = progress;
    switch (ease) {
        case Ease::Linear: return t;
        // The step up to 1 comes from the check for a progress of 1 above.
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},   {"step", Ease::Step},           {"in", Ease::In},
        {"out", Ease::Out},         {"inOut", Ease::InOut},         {"inBack", Ease::InBack},
        {"outBack", Ease::OutBack}, {"outBounce", Ease::OutBounce}, {"outElastic", Ease::OutElastic},
    };
    const auto* found = std::ranges::find(kNames, name, &std::pair<std::string_view, Ease>::first);
    if (found == std::end(kNames)) return std::nullopt;
    return found->second;
}
