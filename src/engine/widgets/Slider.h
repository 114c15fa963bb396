// A value picked along a horizontal track. The track is the parent of the child "handle", which it moves; a child
// "fill", if there is one, is stretched from the left end of its parent to the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Child.h"

class Slider : public Component, public IPressHandler, public IDragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float next) { Set(next, true); }
    void SetValueWithoutNotify(float next) { Set(next, false); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool enabled);

    bool AcceptsPress() const override { return interactable && node->IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    void Set(float next, bool notify);

    Child<Node> handle{this, "handle"};
    OptionalChild<Node> fill{this, "fill"};
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
};
