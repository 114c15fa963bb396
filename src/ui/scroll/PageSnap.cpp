/*
 * Converts pages to normalized positions and eases a view between them.
 */
#include "ui/scroll/PageSnap.h"

#include "engine/widgets/ScrollView.h"

float PagePosition(int page, int pageCount) {
    // Page 2 of 5 lies at 2 / 4 = 0.5.
    return pageCount > 1 ? static_cast<float>(page) / (pageCount - 1) : 0;
}

Routine SnapTo(const Ref<ScrollView>& view, int axis, float target, float speed, const Curve& curve) {
    const float start = view->NormalizedPosition()[axis];
    // From 0.25 to 0.75 at speed 2 takes 0.25 seconds.
    return Animate(std::abs((target - start) / speed), [=](float progress) {
        view->SetNormalizedPosition(Lerp(start, target, curve.Evaluate(progress)), axis);
    });
}
