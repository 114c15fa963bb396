/*
 * Turns the polled pointer into static events, and answers queries straight from Input. Init
 * starts a poll early in each frame, whose records go to OnAction. RuntimeInitializeOnLoad drops
 * the listeners and the poll, so Init and the subscriptions must come after it.
 */
#include "ui/input/InputManager.h"

#include <algorithm>

#include "engine/time/Timers.h"
#include "engine/widgets/Camera.h"

namespace {

constexpr float kScrollPerNotch = 120;

std::optional<TouchPhase> PhaseOf(int slot) {
    if (slot < 0 || slot >= Input::TouchCount()) return std::nullopt;
    return Input::Touches()[slot].phase;
}

}  // namespace

void InputManager::Init() {
    // A second poll would raise each event twice.
    if (inputControl.Active()) return;
    isDrag = false;
    // The tracker lives in the closure and remembers its finger between frames, hence mutable.
    const auto poll = [tracker = PointerTracker()]() mutable {
        if (const auto input = tracker.Poll()) OnAction(*input);
    };
    inputControl = Timers::EveryFrame(nullptr, poll, Phase::Early);
}

void InputManager::RuntimeInitializeOnLoad() {
    for (auto* event : {&onClick, &onBeginDrag, &onDrag, &onEndDrag}) event->Clear();
    isDrag = false;
    inputControl.Cancel();
}

Vec2 InputManager::mouseWorldPosition(const Camera& camera) {
    return camera.CanvasToWorld(mousePosition());
}

Vec2 InputManager::mouseScrollDelta() {
    return {0, Input::Wheel() * kScrollPerNotch};
}

// A finger stays listed in the frame of its release, so it is taken off: three touches with one
// ended count as 2.
int InputManager::touchCount() {
    return Input::TouchCount() -
           static_cast<int>(std::ranges::count(Input::Touches(), TouchPhase::Ended, &Touch::phase));
}

std::optional<Touch> InputManager::GetTouch(int slot) {
    // A slot out of range is treated like a finger that has ended.
    if (PhaseOf(slot).value_or(TouchPhase::Ended) == TouchPhase::Ended) return std::nullopt;
    return Input::Touches()[slot];
}

bool InputManager::GetMouseButtonDown(int button) {
    return PhaseOf(button) == TouchPhase::Began;
}

bool InputManager::GetMouseButtonUp(int button) {
    return PhaseOf(button) == TouchPhase::Ended;
}

void InputManager::OnAction(const PointerInput& input) {
    if (input.Contact) {
        (std::exchange(isDrag, true) ? onDrag : onBeginDrag).Raise(input.Position);
        return;
    }
    // The click comes before the end of the drag, and isDrag is cleared in between: onClick
    // listeners still see IsDrag() true, onEndDrag listeners see it false.
    onClick.Raise(input.Position);
    isDrag = false;
    onEndDrag.Raise(input.Position);
}
