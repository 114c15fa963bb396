/*
 * Fades at a constant speed, so a group caught at alpha 0.4 needs only 0.3 seconds to reach 1.
 */
#include "lobby/bars/CanvasGroupEffect.h"

namespace {
constexpr float kFullFadeSeconds = 0.5f;
}

Subscription CanvasGroupEffect::Show(Node* group, bool show) {
    const float from = group->alpha;
    const float to = show ? 1 : 0;
    group->interactable = show;
    return Routine::Run(
        group, Animate(std::abs(to - from) * kFullFadeSeconds, [=](float t) { group->alpha = Lerp(from, to, t); }));
}
