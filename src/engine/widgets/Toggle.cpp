#include "engine/widgets/Toggle.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("isOn", isOn);
}

void Toggle::OnLoad() {
    Button::OnLoad();
    ShowState();
}

void Toggle::Click() {
    if (!Running() || !AcceptsPress()) return;
    Button::Click();
    if (!Alive()) return;
    const auto* group = node->GetInParents<ToggleGroup>();
    if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    ShowState();
    if (const auto* group = node->GetInParents<ToggleGroup>(); group && value) {
        for (Toggle* other : group->Toggles()) {
            if (other != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(value);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void ToggleGroup::Configure(Attributes& attributes) {
    attributes.Read("allowSwitchOff", allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    auto toggles = node->GetAllInChildren<Toggle>();
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->node->GetInParents<ToggleGroup>() != this; });
    return toggles;
}
