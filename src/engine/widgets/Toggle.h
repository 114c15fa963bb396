// A button that is on or off. Its children "whenOn" and "whenOff" are active in that state only. Below a
// ToggleGroup, switching one on switches the others off.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

class ToggleGroup;

class Toggle : public Button {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void Click() override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    OptionalChild<Node> whenOn{this, "whenOn"};
    OptionalChild<Node> whenOff{this, "whenOff"};
    bool isOn = false;
};

// At most one of the toggles below it is on, and a tap cannot switch that one off unless the group allows it.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;

protected:
    void Configure(Attributes& attributes) override;
};
