// What a component implements to take the pointer within its node's rectangle.
//
// A press goes to the topmost node that takes the pointer, and from there to the nearest node upward with a running
// handler of each kind. The order is: down; begin-drag, once past the threshold; drag; up; click; end-drag. When the
// drag belongs to another node than the press, as for a button in a list, the press gets its up at once and no click.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Node;

struct PointerEvent {
    int id = 0;             // the finger; the mouse is finger 0
    Vec2 position{0};       // on the canvas
    Vec2 delta{0};          // since the last event
    Vec2 pressPosition{0};  // where it went down
    int clickCount = 0;     // 2 for the second tap of a double tap
    bool dragging = false;
    float wheel = 0;   // notches, positive away from the user
    Ref<Node> target;  // the node that was hit by the press
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}  // left the node while pressed
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual bool AcceptsPress() const { return true; }  // false: it takes the press and ignores it

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    // Asked once, as the pointer passes the threshold. Declining offers the drag to the next handler upward.
    virtual bool WantsDrag(const PointerEvent&) { return true; }
    virtual void OnPotentialDrag(const PointerEvent&) {}  // on the press, for every handler above the target
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual bool OnWheel(const PointerEvent&) = 0;  // false passes it upward, and in the end makes it a pinch

protected:
    ~IWheelHandler() = default;
};
