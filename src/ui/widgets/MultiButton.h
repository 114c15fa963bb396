// A button that can repeat while it is held, ever faster, or report a long hold in place of its click. It does nothing
// until a screen makes it interactable.
#pragma once

#include <string>

#include "engine/widgets/Button.h"

class MultiButton : public Button {
public:
    Event<> ButtonDown, ButtonPress, ButtonExit, ButtonUp, ButtonClick, ButtonHold;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    Routine Repeat();
    Routine Hold();

    bool pressEnable = false;
    bool holdEnable = false;
    float holdTime = 1;
    std::string downClip, pressClip, upClip, clickClip, holdClip;
    bool hold = false;
    Subscription holding;
};
