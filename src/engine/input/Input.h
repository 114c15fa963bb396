// The state of fingers and keys in this frame. The window and the driver post events; each frame begins by applying
// them and handing the pointer's to the EventSystem. The mouse's left button is a finger.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab,
    Space,
    // With Control held, or Shift with Insert and Delete: the usual editing commands.
    SelectAll,
    Copy,
    Cut,
    Paste,
    WordLeft,
    WordRight,
    WordBackspace,
    WordDelete,
    A,
    S,
    D,
    F,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position{0};  // on the canvas
    Vec2 delta{0};     // within this frame
    TouchPhase phase = TouchPhase::Began;
};

// What two fingers did in this frame. A wheel that no list took pinches, and a right or middle drag pans.
struct TwoFingerGesture {
    Vec2 center{0};
    Vec2 pan{0};
    float zoom = 1;    // the fingers' distance over what it was
    float spread = 0;  // the same as a difference, in canvas units
};

class Input {
public:
    struct FingerEvent {
        int id;
        TouchPhase phase;
        Vec2 position;
    };
    struct WheelEvent {
        Vec2 position;
        float notches;
    };
    struct PanEvent {
        Vec2 position;
        Vec2 delta;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct TextEvent {
        std::string text;
        bool composing;  // the input method's unfinished text, which replaces its last
    };
    using Posted = std::variant<FingerEvent, WheelEvent, PanEvent, KeyEvent, TextEvent>;

    static void Post(Posted event);

    // Fingers that are down, and those lifted in this frame. A finger never begins and ends in one frame.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static void SetMultiTouch(bool enabled);

    // The first finger, or the mouse even while it hovers.
    static Vec2 PointerPosition();
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();

    static float Wheel();  // notches in this frame that no list took
    static std::optional<TwoFingerGesture> Gesture();

    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    // Whether the key's last press went to a text field that was being edited, which may have ended on it.
    static bool KeyTyped(Key key);
    static Event<Key>& KeyPressed();  // repeats while held, but for the back key

    // While a text field is being edited it names its rectangle, for the input method's window.
    static void SetTextInputArea(std::optional<Rect> canvasRect);
    static std::optional<Rect> TextInputArea();
    static Event<const TextEvent&>& TextEntered();

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();
};
