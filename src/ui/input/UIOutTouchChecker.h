// Tells a menu that the player has pressed outside it. Only one checker is open at a time: enabling one deactivates
// the node of the one before.
#pragma once

#include "engine/scene/Child.h"

struct PointerEvent;

class UIOutTouchChecker : public Component {
public:
    Event<> outTouchEvent;

    // A press on one of these, or on anything in them, is inside. At first there is its child "inside", if any.
    std::vector<Ref<Node>> targetObjects;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PointCheck(const PointerEvent& press);

    static inline Ref<UIOutTouchChecker> current;
    OptionalChild<Node> inside{this, "inside"};
};
