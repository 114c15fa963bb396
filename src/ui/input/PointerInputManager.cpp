/*
 * Polls its own tracker early in each frame while enabled and turns the records into events.
 * Between frames it keeps the last position and whether the last record had contact.
 */
#include "ui/input/PointerInputManager.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Attributes.h"
#include "engine/time/Timers.h"

REGISTER_COMPONENT(PointerInputManager);

void PointerInputManager::Configure(Attributes& attributes) {
    attributes.Read("useMouse", tracker.useMouse);
    attributes.Read("useTouch", tracker.useTouch);
}

void PointerInputManager::OnEnable() {
    controls = Timers::EveryFrame(this, [this] { Poll(); }, Phase::Early);
}

Node* PointerInputManager::GetPointOverGameObject() const {
    return EventSystem::Hit(position);
}

void PointerInputManager::Poll() {
    const auto input = tracker.Poll();
    if (!input) return;
    // Set before the event, so that a listener asking what lies under the pointer gets the new
    // place.
    position = input->Position;
    (!input->Contact ? Released : dragging ? Dragged : Pressed).Raise(*input);
    // Changed after the event, so the first contact is raised as Pressed and the next as Dragged.
    dragging = input->Contact;
}
