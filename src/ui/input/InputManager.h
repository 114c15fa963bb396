// The pointer and the keys as the whole client sees them, whatever is under the pointer. There is no threshold: every
// press begins a drag, and every release is also a click. Positions are on the canvas.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "ui/input/PointerTracker.h"

class Camera;

class InputManager {
public:
    static inline Event<Vec2> onClick, onBeginDrag, onDrag, onEndDrag;

    // Starts the events; they end with the engine.
    static void Init();
    static void RuntimeInitializeOnLoad();

    static bool IsDrag() { return isDrag; }
    static Vec2 mousePosition() { return Input::PointerPosition(); }
    static Vec2 mouseWorldPosition(const Camera& camera);
    static Vec2 mouseScrollDelta();  // 120 a notch

    // Fingers that are down; the mouse is one while its button is.
    static int touchCount();
    static std::optional<Touch> GetTouch(int slot);

    // The button is a finger's slot; 0 is also the mouse's left button.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button) { return GetTouch(button).has_value(); }
    static bool GetMouseButtonUp(int button);

    static bool GetKeyDown(Key key) { return Input::KeyDown(key) && Input::KeyHeld(key); }
    static bool GetKey(Key key) { return Input::KeyHeld(key); }
    static bool GetKeyUp(Key key) { return Input::KeyUp(key); }

private:
    static void OnAction(const PointerInput& input);

    static inline Subscription inputControl;
    static inline bool isDrag = false;
};
