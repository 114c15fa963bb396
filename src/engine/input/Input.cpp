/*
 * Turns posted events into one frame's snapshot of fingers, keys, wheel and pan, which the query
 * methods read. Post only queues; BeginFrame clears what belonged to the last frame, then applies
 * the queue in order until a finger event has to wait, which holds back everything behind it.
 * Finger and key state is updated before handlers hear of it, so they see the new values.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>

#include "engine/input/EventSystem.h"

namespace {

constexpr float kZoomPerNotch = 1.15f;
constexpr float kSpreadPerNotch = 40;

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

struct State {
    std::deque<Input::Posted> queue;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    float wheel = 0;
    std::optional<Vec2> pan;
    Keys down, held, up;
    Keys typed;  // pressed last while a text field was being edited
    bool multiTouch = true;
    std::optional<Rect> textArea;
} state;

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(state.touches, id, &Touch::id);
    return found == state.touches.end() ? nullptr : &*found;
}

// Those who poll see one phase of a finger in a frame, so what follows a press or a release waits for the next.
bool MustWait(const Input::Posted& posted) {
    // A press, move and release of one finger queued together take two frames: the press alone,
    // then the move with the release. A new press by that finger waits for a third, when the ended
    // touch is gone.
    const auto* event = std::get_if<Input::FingerEvent>(&posted);
    const Touch* touch = event ? FindTouch(event->id) : nullptr;
    return touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
}

// False when the event belongs to no finger that counts.
bool Track(const Input::FingerEvent& event) {
    Touch* touch = FindTouch(event.id);
    // With no finger down a hovering move still sets the pointer, though it then returns false.
    if (state.touches.empty() || touch == &state.touches.front()) state.pointer = event.position;
    if (event.phase == TouchPhase::Began) {
        // A refused finger gets no Touch, so its later moves and its release are dropped below
        // too.
        if (touch || (!state.multiTouch && !state.touches.empty())) return false;
        state.touches.push_back({.id = event.id, .position = event.position});
        return true;
    }
    if (!touch) return false;
    // Moves add up within a frame: from 10 to 13 to 18 gives 8. This needs the old position, so it
    // comes first.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    return true;
}

void Apply(const Input::KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    const bool repeated = event.down && state.held[key];
    // Settled on the first press and before KeyPressed is raised, whose handlers may end the edit;
    // repeats leave it as it was.
    if (event.down && !repeated) state.typed[key] = state.textArea.has_value();
    if (event.down != state.held[key]) (event.down ? state.down : state.up).set(key);
    state.held[key] = event.down;
    if (event.down && !(repeated && event.key == Key::Back)) Input::KeyPressed().Raise(event.key);
}

// When the first finger lifts while another stays, the other becomes first in the next frame, so
// the pointer is held without a new down.
bool FirstFingerIs(TouchPhase phase) {
    return !state.touches.empty() && state.touches.front().phase == phase;
}

}  // namespace

void Input::Post(Posted event) {
    state.queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // After this no touch is Began or Ended, so the event at the queue's front can be applied in
    // this frame.
    for (Touch& touch : state.touches) touch = {touch.id, touch.position, Vec2(0), TouchPhase::Stationary};
    state.wheel = 0;
    state.pan.reset();
    state.down.reset();
    state.up.reset();

    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        const Posted posted = std::move(state.queue.front());
        state.queue.pop_front();
        if (const auto* finger = std::get_if<FingerEvent>(&posted)) {
            if (Track(*finger)) EventSystem::Deliver(*finger);
        } else if (const auto* wheel = std::get_if<WheelEvent>(&posted)) {
            state.pointer = wheel->position;
            if (!EventSystem::Deliver(*wheel)) state.wheel += wheel->notches;
        } else if (const auto* pan = std::get_if<PanEvent>(&posted)) {
            state.pointer = pan->position;
            state.pan = state.pan.value_or(Vec2(0)) + pan->delta;
        } else if (const auto* key = std::get_if<KeyEvent>(&posted)) {
            Apply(*key);
        } else {
            TextEntered().Raise(std::get<TextEvent>(posted));
        }
    }
}

// Drops queued events and turns multi-touch back on; subscribers of KeyPressed and TextEntered
// stay, as those events live outside the state.
void Input::Reset() {
    state = {};
    EventSystem::Reset();
}

std::optional<TwoFingerGesture> Input::Gesture() {
    if (state.touches.size() == 2) {
        const Touch& a = state.touches[0];
        const Touch& b = state.touches[1];
        const float distance = glm::distance(a.position, b.position);
        // Taking off the deltas gives where the fingers were before this frame: 100 apart then and
        // 150 now makes zoom 1.5 and spread 50.
        const float before = glm::distance(a.position - a.delta, b.position - b.delta);
        const float zoom = before > 0 && distance > 0 ? distance / before : 1;
        return TwoFingerGesture{(a.position + b.position) * 0.5f, (a.delta + b.delta) * 0.5f, zoom, distance - before};
    }
    if (state.wheel == 0 && !state.pan) return std::nullopt;
    // Two notches zoom by 1.15 squared, about 1.32, with a spread of 80; a pan alone keeps zoom 1.
    return TwoFingerGesture{state.pointer, state.pan.value_or(Vec2(0)), std::pow(kZoomPerNotch, state.wheel),
                            state.wheel * kSpreadPerNotch};
}

const std::vector<Touch>& Input::Touches() {
    return state.touches;
}
void Input::SetMultiTouch(bool enabled) {
    state.multiTouch = enabled;
}
Vec2 Input::PointerPosition() {
    return state.pointer;
}
bool Input::PointerDown() {
    return FirstFingerIs(TouchPhase::Began);
}
bool Input::PointerHeld() {
    return !state.touches.empty() && !PointerUp();
}
bool Input::PointerUp() {
    return FirstFingerIs(TouchPhase::Ended);
}
float Input::Wheel() {
    return state.wheel;
}
bool Input::KeyDown(Key key) {
    return state.down[static_cast<size_t>(key)];
}
bool Input::KeyHeld(Key key) {
    return state.held[static_cast<size_t>(key)];
}
bool Input::KeyUp(Key key) {
    return state.up[static_cast<size_t>(key)];
}
bool Input::KeyTyped(Key key) {
    return state.typed[static_cast<size_t>(key)];
}
void Input::SetTextInputArea(std::optional<Rect> canvasRect) {
    state.textArea = canvasRect;
}
std::optional<Rect> Input::TextInputArea() {
    return state.textArea;
}

Event<Key>& Input::KeyPressed() {
    static Event<Key> event;
    return event;
}

Event<const Input::TextEvent&>& Input::TextEntered() {
    static Event<const TextEvent&> event;
    return event;
}
