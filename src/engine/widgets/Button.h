// Turns its node into something to press. It sinks while it is held.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

class Button : public Component, public IPressHandler {
public:
    Event<> onClick;
    Event<bool> onPressChanged;
    Event<bool> onInteractableChanged;

    // Raised for the click of any button, before its own listeners: the game plays the button's sound from here.
    static Event<Button&>& AnyClicked();
    std::string sound;  // attribute "sound"

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool Pressed() const { return pressed; }
    // Draws its picture and its labels without hues, as a button that cannot do its job now: an outline in the
    // ground's tone must not stay on a grey button.
    void ShowGrey(bool grey) const;

    // Clicks it from code, unless it is inactive or not interactable.
    virtual void Click();

    bool AcceptsPress() const override { return interactable && node->IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnDisable() override;

private:
    void SetPressed(bool value);
    void ShowInteractable();

    float pressScale = 0.94f;    // attribute "pressScale"; 1 for a button that stays still
    float disabledAlpha = 0.5f;  // attribute "disabledAlpha"
    bool interactable = true;    // attribute "interactable"
    bool pressed = false;
};
