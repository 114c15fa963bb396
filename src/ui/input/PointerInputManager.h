// Reports the pointer's presses, drags and releases with its whole record, and tells what of the UI lies under it.
#pragma once

#include "foundation/DontDestroySingleton.h"
#include "ui/input/InputManager.h"

class PointerInputManager : public DontDestroySingleton<PointerInputManager> {
public:
    Event<const PointerInput&> Pressed, Dragged, Released;

    Vec2 pointerPosition() const { return position; }
    int touchCount() const { return InputManager::touchCount(); }
    Vec2 mouseScrollDelta() const { return InputManager::mouseScrollDelta(); }
    std::optional<Touch> GetTouch(int slot) const { return InputManager::GetTouch(slot); }

    bool IsPointOverGameObject() const { return GetPointOverGameObject() != nullptr; }
    Node* GetPointOverGameObject() const;

protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override { controls.Cancel(); }

private:
    void Poll();

    PointerTracker tracker;
    Subscription controls;
    Vec2 position{0};
    bool dragging = false;
};
