// An endless horizontal carousel of its descendants named "item": one that leaves at an end comes back at the other.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Child.h"

class RotationScroll : public Component, public IDragHandler {
public:
    struct RotationItem {
        int value;  // its place in the original order
        Ref<Node> item;
    };

    std::vector<RotationItem> items;        // in slot order
    std::function<void(bool)> StepEndCall;  // false as a one-step drag begins, true as its step ends

    void MoveItems(float gap);
    void SetItemCenter(int index);
    void RotationLeft();
    void RotationRight();
    void SiblingSort();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveItems(event.delta.x); }
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    Routine Step(int nDir);
    Routine Coast(float speed);

    Children<Node> itemNodes{this, "item"};
    int center = 0;
    float intervalWidth = 100;
    bool scaleChange = false;
    float scaleValue = 0.2f;
    bool oneStep = false;
    float standPos = 0;
    float beginPos = 0;
    double gapTime = 0;
};
