/*
 * Hears presses from loading on but reacts while running. Enabling and disabling keep the shared
 * current checker and the Overlays entry in step.
 */
#include "ui/input/UIOutTouchChecker.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "ui/input/InputManager.h"
#include "ui/input/Overlays.h"

REGISTER_COMPONENT(UIOutTouchChecker);

void UIOutTouchChecker::OnLoad() {
    if (inside) targetObjects.emplace_back(inside.Get());
    EventSystem::Pressed().Add(this, &UIOutTouchChecker::PointCheck);
}

void UIOutTouchChecker::OnEnable() {
    if (current) current->SetActive(false);
    current = this;
    // The back key counts as a press outside.
    Overlays::Opened(*this, [this] { outTouchEvent.Raise(); });
}

void UIOutTouchChecker::OnDisable() {
    // Leaves current alone when a newer checker has already taken its place.
    if (current == this) current = nullptr;
    Overlays::Closed(*this);
}

void UIOutTouchChecker::PointCheck(const PointerEvent& press) {
    if (!Running()) return;
    if (press.target) {
        // Without targets, a press on some node is ignored unless two fingers are down, while a
        // press on nothing still counts as outside.
        if (targetObjects.empty() && InputManager::touchCount() < 2) return;
        // Targets whose node is gone are skipped.
        const auto holdsPress = [&](const Ref<Node>& target) { return target && press.target->IsWithin(target); };
        if (std::ranges::any_of(targetObjects, holdsPress)) return;
    }
    outTouchEvent.Raise();
}
