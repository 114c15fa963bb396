/*
 * The press handler remembers which node received the latest press, and OnUpdate compares it with
 * the targets while a finger is down.
 */
#include "ui/input/NoneTargetEvent.h"

#include "engine/input/EventSystem.h"
#include "ui/input/InputManager.h"

REGISTER_COMPONENT(NoneTargetEvent);

void NoneTargetEvent::OnLoad() {
    EventSystem::Pressed().Add(this, [this](const PointerEvent& press) {
        selected = press.target ? EventSystem::PressReceiver(press.target) : nullptr;
    });
}

void NoneTargetEvent::OnUpdate() {
    if (InputManager::touchCount() == 0) return;
    for (const Node* target : targets) {
        // The match is exact: a receiver nested inside a target still counts as outside.
        if (target == selected) return;
    }
    onNoneTarget.Raise();
}
