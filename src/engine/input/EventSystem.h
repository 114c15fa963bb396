// Finds the node under a finger and delivers presses, drags and the wheel to the handlers of Pointer.h.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

class EventSystem {
public:
    // While it is off nothing takes the pointer; switching it off ends every press and drag, without a click.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    static float DragThreshold();  // canvas units
    static void SetDragThreshold(float distance);

    // The nodes that take the pointer at a canvas point, topmost first.
    static std::vector<Node*> HitAll(Vec2 point);
    static Node* Hit(Vec2 point);

    // The node whose handlers would get a press on the target.
    static Node* PressReceiver(Node* target);

    // A press in progress whose node has stepped aside from under it goes, from where it began, to what now lies there
    // when that is within the node and the press began where it is wanted: a cover that closes at a press over the
    // board lets that press draw on it.
    static void PassOn(const Node& within, const std::function<bool(Vec2 pressPosition)>& wanted);

    // Raised for every press before it is delivered, with the node that was hit, if any.
    static Event<const PointerEvent&>& Pressed();

private:
    friend class Input;
    static void Deliver(const Input::FingerEvent& event);
    static bool Deliver(const Input::WheelEvent& event);
    static void Reset();
};
