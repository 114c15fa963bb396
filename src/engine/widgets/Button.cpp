/*
 * Turns pointer events and calls from code into presses and clicks, and shows the state through
 * its node's scale and alpha. The pointer handlers all go through SetPressed or Click, and the
 * change events are raised only for a real change.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Attributes.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(Button);

Event<Button&>& Button::AnyClicked() {
    static Event<Button&> event;
    return event;
}

void Button::Configure(Attributes& attributes) {
    attributes.Read("sound", sound);
    attributes.Read("pressScale", pressScale);
    attributes.Read("disabledAlpha", disabledAlpha);
    attributes.Read("interactable", interactable);
}

void Button::OnLoad() {
    // Configure writes the field directly, so the look is brought in line here, without an event.
    if (!interactable) ShowInteractable();
}

void Button::OnDisable() {
    // Otherwise a button disabled while held would stay sunk.
    SetPressed(false);
}

void Button::SetInteractable(bool value) {
    // The exchange stores the new value before any listener runs, and returns the old one.
    if (std::exchange(interactable, value) == value) return;
    ShowInteractable();
    onInteractableChanged.Raise(value);
}

void Button::ShowInteractable() {
    // With a disabledAlpha of 1 the node's alpha is left to other code.
    if (disabledAlpha != 1) node->alpha = interactable ? 1 : disabledAlpha;
}

void Button::ShowGrey(bool grey) const {
    const Material material = Material::GreyIf(grey);
    if (auto* picture = node->Get<Graphic>()) picture->material = material;
    for (Label* label : node->GetAllInChildren<Label>()) label->material = material;
}

void Button::Click() {
    if (!Running() || !AcceptsPress()) return;
    AnyClicked().Raise(*this);
    onClick.Raise();
}

void Button::SetPressed(bool value) {
    if (std::exchange(pressed, value) == value) return;
    node->pressScale = pressed ? pressScale : 1;
    onPressChanged.Raise(pressed);
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(AcceptsPress());
}
void Button::OnPointerExit(const PointerEvent&) {
    SetPressed(false);
}
void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}
void Button::OnPointerClick(const PointerEvent&) {
    Click();
}
