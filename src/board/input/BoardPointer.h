// Takes the pointer on the board while it is enabled, and hands it to the bomb's aim, the drawing or the camera. The
// camera follows two fingers, the wheel and the right button while the board is shown, enabled or not.
#pragma once

#include <optional>

#include "board/input/BoardStick.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

class BoardPointer : public Component, public IPressHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Run by the board each frame while it is shown.
    void FollowGestures();

private:
    void OnLoad() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool IsBusy() const { return zooming || moving || stick->IsGliding(); }
    Vec2 ScreenToWorldPoint(Vec2 canvasPoint) const;
    Coordinate ScreenPosToIndex(Vec2 canvasPoint) const;
    void ForgetDrag();

    bool IsOverBoard(Vec2 canvasPoint) const;
    void FollowTwoFingers(const TwoFingerGesture& gesture);
    void FollowMouse(const TwoFingerGesture& gesture);
    void ScrollAtEdge();

    Child<BoardStick> stick{this, "stick"};
    Child<Node> objTouchGround{this, "objTouchGround"};

    Board* board = nullptr;
    bool zooming = false;
    bool moving = false;
    bool lineDrawing = false;  // this drag has drawn, and so will not pan
};
