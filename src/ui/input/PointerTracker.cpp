/*
 * Poll looks for the followed finger, or for a new press if there is none, and makes a record of
 * it. The finger is kept from its press until its release is reported.
 */
#include "ui/input/PointerTracker.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace {
constexpr int kMouseFinger = 0;
}

std::optional<PointerInput> PointerTracker::Poll() {
    const auto& touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [this](const Touch& candidate) {
        if (finger) return candidate.id == *finger;
        // A finger already down when the followed one lifts is not taken up, since it is past
        // Began.
        return candidate.phase == TouchPhase::Began && (candidate.id == kMouseFinger ? useMouse : useTouch);
    });

    const bool found = touch != touches.end();
    if (found ? touch->phase == TouchPhase::Stationary : !finger) return std::nullopt;
    if (found) {
        finger = touch->id;
        position = touch->position;
    }
    // A followed finger that has vanished from the list is reported as released at its last known
    // position.
    const PointerInput input{found && touch->phase != TouchPhase::Ended,
                             *finger == kMouseFinger ? PointerInput::kMouseId : *finger, position};
    if (!input.Contact) finger.reset();
    return input;
}
