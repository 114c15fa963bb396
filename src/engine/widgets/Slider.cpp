/*
 * Turns a press or drag along the track into a value, and shows it through the anchors of the
 * handle and the fill. Values from the template, from code and from the pointer all pass through
 * Set, which limits them, places the children and only then tells listeners.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Slider);

namespace {
constexpr float kDisabledAlpha = 0.5f;
}

void Slider::Configure(Attributes& attributes) {
    attributes.Read("min", minValue);
    attributes.Read("max", maxValue);
    attributes.Read("value", value);
    attributes.Read("wholeNumbers", wholeNumbers);
    if (maxValue < minValue) attributes.Fail("max", "is less than min");
}

void Slider::OnLoad() {
    // Brings the template's value into range and places the handle without raising an event.
    Set(value, false);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    Set(value, true);
}

void Slider::SetInteractable(bool enabled) {
    interactable = enabled;
    node->alpha = enabled ? 1 : kDisabledAlpha;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsPress()) return;
    const Node& track = *handle->Parent();
    const Rect area = track.LocalRect();
    // A pointer a quarter of the way along a track for 10 to 20 gives 12.5, which Set makes 13
    // with wholeNumbers.
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, track.WorldToLocal(event.position).x)));
}

void Slider::Set(float next, bool notify) {
    next = std::clamp(wholeNumbers ? std::round(next) : next, minValue, maxValue);
    // The new value is stored before the event, so a listener that reads Value() agrees with its
    // argument.
    const bool changed = std::exchange(value, next) != next;

    const float fraction = InverseLerp(minValue, maxValue, value);
    handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});

    if (changed && notify) onValueChanged.Raise(next);
}
