#include "ui/fitters/SizeFitter_Target.h"

#include "engine/scene/Attributes.h"
#include "engine/time/Timers.h"

REGISTER_COMPONENT(SizeFitter_Target);

void SizeFitter_Target::Configure(Attributes& attributes) {
    attributes.Read("mode", mode, {{"preserve-aspect", Mode::PreserveAspect}, {"fitter", Mode::Fitter}});
    attributes.Read("gap", gap);
    attributes.Read("axis", axis, {{"width", 0}, {"height", 1}});
}

void SizeFitter_Target::OnUpdate() {
    if (target && target->Size() != fittedTo) MarkDirty();
}

void SizeFitter_Target::Arrange(int) {
    // Both axes' calls schedule a fit, so a pass fits twice: with a gap, the second starts from the first one's size.
    // Its own fit changes its size and brings it here again, so only a changed target counts.
    if (target && target->Size() != fittedTo) Timers::AtFrameEnd(this, [this] { Fit(); });
}

void SizeFitter_Target::Fit() {
    if (!target) return;
    fittedTo = target->Size();
    if (fittedTo == Vec2(0)) return;
    if (mode == Mode::Fitter) {
        node->SetSizeDelta(fittedTo - gap);
    } else if (const float own = node->SizeDelta()[axis] + gap[axis]; own != 0) {
        node->SetSizeDelta(node->SizeDelta() * (fittedTo[axis] / own));
    }
}
